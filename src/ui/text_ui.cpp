/*
 * A layout cell becomes a block of text in two stages. `setUp` decides whether the row belongs in
 * this layout, looks its text up and measures it once; `drawItem` then uses the stored height each
 * frame.
 */
#include "ui/text_ui.h"

#include "core/draw_text.h"
#include "core/log.h"
#include "core/texts.h"
#include "ui/low_stats.h"

namespace tobrik {

namespace {

constexpr std::pair<std::string_view, Need> NeedTexts[] = {
    {"low-stats#food", Need::Food}, {"low-stats#energy", Need::Energy}, {"low-stats#toilet", Need::Toilet}};

bool applies(std::string_view key, std::string_view layoutName) {
    for (const auto& [needKey, need] : NeedTexts)
        if (key == needKey)
            return IsNeedListed(need, layoutName);
    // A key that names no need applies, except the bench hint while the bench is blocked.
    return key != "low-stats#energy_bench" || !CheckIfBlocked(Block::P_BENCH);
}

} // namespace

bool TextUI::setUp(const LayoutCell& cell, std::string_view layoutName) {
    if (!applies(cell.text, layoutName))
        return false;
    // A key without a text is shown as it stands.
    text = FindText(cell.text).value_or(cell.text);
    // An empty text keeps the height of the picture.
    textHeight = text.empty() ? height() : TextFont(style.styleSize).measure(text, {.wrapWidth = width()}).y;
    return true;
}

void TextUI::drawItem(Canvas& canvas) {
    // `y` is the top edge: at y 100 and a height of 40, the centre lies at 120.
    const Vec2 centre = {x, y + textHeight / 2};
    if (isDebugMode) {
        canvas.colour = Black;
        canvas.alpha = 0.1;
        canvas.fillRect(Rect::around(centre, {width(), textHeight}));
    }
    canvas.alignCentre();
    canvas.alpha = fadedAlpha();
    draw_text_outline_ext(canvas, centre, text, style.styleBack, style.styleFront, style.styleSize, 0, width());
}

} // namespace tobrik
