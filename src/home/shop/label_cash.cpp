/*
 * Shortens an amount of money to a text and draws it on a label that keeps this text, so a change
 * of userData->money shows only after refresh().
 */
#include "home/shop/label_cash.h"

#include "core/draw_text.h"
#include "core/user_data.h"
#include "home/home.h"

namespace tobrik {

namespace {
constexpr Colour moneyCol = rgb(220, 105, 0);
constexpr double LabelY = 56;
/// In front of the hero.
constexpr double LabelDepth = -2;
} // namespace

// Integer division drops the rest: 19,999 gives "19K" and 999,999 gives "999K".
std::string FormatMoney(int amount) {
    if (amount >= 1'000'000)
        return std::to_string(amount / 1'000'000) + "M";
    if (amount >= 10'000)
        return std::to_string(amount / 1000) + "K";
    return std::to_string(amount);
}

Instance& CreateLabelCash() {
    Instance& label = create<LabelCash>();
    label.depth = LabelDepth;
    return label;
}

void LabelCash::onCreate() {
    setSprite("spr_LabelCash");
    ButtonSingleImage::onCreate();
    moveTo({viewWidth(), LabelY});
    setBlock(Block::W_PLAYER);
    refresh();
}

void LabelCash::refresh() {
    moneyFormatted = FormatMoney(userData->money);
}

void LabelCash::onDraw(Canvas& canvas) {
    if (isBlocked)
        return;
    ButtonSingleImage::onDraw(canvas);
    canvas.alignCentre();
    // The label's x is the right edge of the view, so the centre of the text lies half a width to
    // the left of it.
    draw_text_outline(canvas, {x - width() / 2, y + height() / 2 - 20}, moneyFormatted, White, moneyCol, 24);
}

} // namespace tobrik
