/*
 * Draws a header line whose content is chosen by its itemID. onCreate gives the three text slots
 * the item's own style, setUp then picks the picture and writes the texts, and drawItem places
 * each text that is not empty at the left, centre or right of the box. The texts and the need icon
 * are public and read anew on each draw, so other code can change them after setUp, as
 * UpdateCoinHeaders does with the balance.
 */
#include "ui/header_ui.h"

#include "core/draw_text.h"
#include "core/mini_data.h"
#include "core/texts.h"
#include "core/user_data.h"
#include "ui/grid_controller.h"
#include "ui/ui.h"

namespace tobrik {

namespace {
constexpr int LargeText = 40;
constexpr int MediumText = 32;
constexpr Colour TitleOrange = rgb(0xDB6700);
constexpr Colour TitleSlate = rgb(0x445162);
constexpr double FigureMargin = 0.12;
// Shared by setUp and UpdateCoinHeaders, which finds the headers to refresh by this id.
constexpr std::string_view CoinHeader = "TitleCoins";

// The values are used as frame numbers of spr_HeaderEarned, so their order must match the
// picture's.
enum EarnedFrame { Money, Experience, Blank };
} // namespace

void HeaderUI::onCreate() {
    ItemUI::onCreate();
    strStyle.fill(style);
}

// An id that matches no case keeps the constructor's picture, has no texts and still returns true.
bool HeaderUI::setUp(const LayoutCell&, std::string_view) {
    if (itemID == "TitleSettings") {
        setSprite("spr_HeaderLabel");
    } else if (itemID == "TitleLowToilet") {
        setUpTitle("low-stats#title_toilet", TitleOrange);
    } else if (itemID == "TitleLowGym") {
        setUpTitle("low-stats#title_gym", TitleOrange);
    } else if (itemID == "TitleGamesToilet") {
        setUpTitle("game-grids#title_toilet", TitleOrange);
    } else if (itemID == "TitleGamesGym") {
        setUpTitle("game-grids#title_gym", TitleSlate);
    } else if (itemID == CoinHeader) {
        setSprite("spr_HeaderCoins");
        strMargin = FigureMargin;
        showsCoins = true;
        write(Left, GetText("settings#coins") + ":", MediumText, Grey, White);
        write(Right, std::to_string(userData->money), MediumText, rgb(0xFFA040), White);
    } else if (itemID == "MiniScore") {
        strMargin = FigureMargin;
        write(Left, GetText("mini-end#Score"), LargeText);
        write(Right, "0", LargeText, engine::Blue, White);
    } else if (itemID == "MiniBest") {
        setSprite("spr_HeaderBest");
        write(Centre, GetText(miniData->isNewRecord ? "mini-end#NewRecord" : "mini-end#ScoreBest"), MediumText);
        // The one case that can return false: there is no best score to show yet.
        return miniData->scoreBest > 0;
    } else if (itemID == "MiniNeedInc") {
        setUpNeedLine(rgb(0x405E68));
    } else if (itemID == "MiniNeedDec") {
        setUpNeedLine(rgb(0x5E4068));
    } else if (itemID == "MiniEarnedExp") {
        setUpEarned("mini-end#TagExp", Experience);
    } else if (itemID == "MiniEarnedMoney") {
        setUpEarned("mini-end#TagMoney", Money);
    }
    return true;
}

// A colour that is not given keeps the slot's present one, which is the item's own style after
// onCreate.
void HeaderUI::write(Slot slot, std::string text, int size, std::optional<Colour> front,
                     std::optional<Colour> outline) {
    strTxt[slot] = std::move(text);
    strStyle[slot] = {size, front.value_or(strStyle[slot].styleFront), outline.value_or(strStyle[slot].styleBack)};
}

void HeaderUI::setUpTitle(std::string_view key, Colour colour) {
    write(Centre, GetText(key), LargeText, colour, White);
}

void HeaderUI::setUpNeedLine(Colour outline) {
    setSprite("spr_HeaderEarned");
    setFrame(Blank);
    strMargin = 0.15;
    // The dashes hold the right-hand slot until a figure is written to strTxt.
    write(Right, "---", MediumText, std::nullopt, outline);
}

void HeaderUI::setUpEarned(std::string_view key, int frame) {
    setSprite("spr_HeaderEarned");
    setFrame(frame);
    write(Centre, GetText(key), MediumText);
}

void HeaderUI::drawItem(Canvas& canvas) {
    // The balance stays put while the shop turns its page.
    const GridController* panel = OpenPanel();
    DrawStyle look = drawStyle();
    look.alpha = showsCoins && panel && panel->forceDraw ? 1 : fadedAlpha();
    canvas.draw(sprite(), position(), look);

    // The position is that of the sprite's origin, so the scaled origin is taken off to find the
    // box's corner.
    const Rect box = Rect::at(position() - sprite().origin() * scale, {width(), height()});
    const double middle = box.centre().y;
    if (icoImage) {
        const Sprite icon = "spr_MiniUINeeds";
        canvas.draw(icon, {box.left + icon.width() / 2, middle}, {.frame = *icoImage, .alpha = look.alpha});
    }

    const double margin = strMargin * box.width();
    // In a box 400 wide, a margin of 0.12 puts the outer texts 48 in from either edge. Each is
    // aligned to its own edge, so a longer text grows inwards.
    const double anchors[] = {box.left + margin, box.centre().x, box.right - margin};
    constexpr HAlign Alignments[] = {HAlign::Left, HAlign::Centre, HAlign::Right};
    canvas.alpha = look.alpha;
    for (Slot slot : {Left, Centre, Right}) {
        if (strTxt[slot].empty())
            continue;
        canvas.align(Alignments[slot], VAlign::Middle);
        draw_text_outline(canvas, {anchors[slot], middle}, strTxt[slot], strStyle[slot]);
    }
    if (showsCoins)
        canvas.draw("spr_IconPrice", {anchors[Right] + 12, middle - 19}, {.alpha = look.alpha});
}

void UpdateCoinHeaders() {
    // Replaces only the text; the colours and size that setUp wrote remain.
    for (HeaderUI& header : all<HeaderUI>())
        if (header.itemID == CoinHeader)
            header.strTxt[HeaderUI::Right] = std::to_string(userData->money);
}

} // namespace tobrik
