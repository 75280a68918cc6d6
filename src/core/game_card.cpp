/*
 * Draws a loading card with a title, a description, rewards and changing tips. The constructor
 * gathers the texts and lets `PrepareGuideData` lay them out, and `draw` paints from those stored
 * values: bar first, then the tip, then the panel. The progress passed to `draw` picks the tip, so
 * the card runs no timer for it.
 */
#include "core/game_card.h"

#include "core/draw_text.h"
#include "core/log.h"
#include "core/strings.h"
#include "core/texts.h"
#include "home/home.h"
#include "minigames/minigames.h"

#include <algorithm>

namespace tobrik {

namespace {

// Tips are looked up as msg_0 to msg_13, so this has to agree with the texts. It must not fall
// below `strLoadEtcShow`, or `resize` would add blank tips.
constexpr int TipCount = 14;
constexpr int strLoadEtcShow = 2;
/// A little short of an even share of the bar, so that the last tip is gone by the time the card waits for a tap.
constexpr double strLoadEtcPart = LoadingCard::loadTarget / strLoadEtcShow - 1;

std::vector<std::string> pickTips() {
    std::vector<std::string> tips;
    for (int number = 0; number < TipCount; ++number)
        tips.push_back(GetText(fmt::format("mini-load-message#msg_{}", number)));
    // Shuffling the full list and then cutting it gives a random choice in which no number comes
    // up twice.
    engine::shuffle(tips);
    tips.resize(strLoadEtcShow);
    return tips;
}

std::string rewardLine(BuffKind resource, std::string_view textKey) {
    // The base of 100 lets the result stand as a percentage: a reward of 115 reads as 115%.
    return fmt::format("{}% {}", CalculateReward(resource, 100), GetText(textKey));
}

std::string titleOf(const std::string& gameTag) {
    // "#" would break the line, so a name written over several lines is joined with spaces.
    return string_replace(GetText("game-grids#" + gameTag + "_name"), "#", " ");
}

} // namespace

GameCard::GameCard(LoadingCardKind kind, const std::string& gameTag)
    : LoadingCard(kind == LoadingCardKind::Gym ? "spr_LoadingGym" : "spr_LoadingToilet", "spr_LoadingBar",
                  "spr_LoadingBarFill", "mini-load-message"),
      strTitle(titleOf(gameTag)), strDescription(GetText("game-desc#" + gameTag + "_desc")), strLoadEtc(pickTips()),
      strNerf(rewardLine(BuffKind::Gold, "game-desc#gold")),
      strBuff(rewardLine(BuffKind::Experience, "game-desc#exp")) {
    // Set before the layout call, which gets the whole card. With a view 1000 high and a bar 50
    // high, it is 1000 - 120 = 880.
    barMid = viewHeight() - 2.4 * barHeight;
    PrepareGuideData(*this, gameTag);
}

void GameCard::draw(Canvas& canvas, double loadCur) {
    drawBackgroundAndBar(canvas, loadCur);
    drawTip(canvas, loadCur);
    drawPanel(canvas);
    if (isDebugMode)
        for (double y : {titlePosY, descPosY, gameGuideY, gameGuideBot, bonusPosY})
            canvas.line({0, y}, {viewWidth(), y});
}

void GameCard::drawTip(Canvas& canvas, double loadCur) const {
    // With a target of 100 each part is 100 / 2 - 1 = 49: progress below 49 shows tip 0, below 98
    // tip 1, and from 98 on the index is 2 and no tip is drawn.
    const auto strLoadEtcCur = static_cast<std::size_t>(loadCur / strLoadEtcPart);
    if (strLoadEtcCur < strLoadEtc.size())
        draw_text_outline(canvas, {viewWidth() / 2, barMid + 1.6 * barHeight}, strLoadEtc[strLoadEtcCur],
                          engine::DarkGrey, rgb(0xC0C0C0), 24);
}

void GameCard::drawPanel(Canvas& canvas) const {
    const double middle = viewWidth() / 2;
    const Sprite panel = "spr_LoadingPanel";
    canvas.drawStretched(panel,
                         Rect::at({middle - panel.width(), boxVert}, {2 * panel.width(), barMid - 3 * barHeight}));

    canvas.align(HAlign::Centre, VAlign::Top);
    draw_text_outline(canvas, {middle, titlePosY}, strTitle, Black, engine::Cyan, titleFontSize);
    draw_text_outline_ext(canvas, {middle, descPosY}, strDescription, Black, White, descFontSize, 0, descW);
    draw_text_outline(canvas, {middle, bonusPosY}, strNerf, Black, rgb(0x77FF00), bonusFontSize);
    draw_text_outline(canvas, {middle, bonusPosY + boxVert}, strBuff, Black, rgb(0xBA00FF), bonusFontSize);

    if (gameGuideIco) {
        // On a tall display the free height alone would push the picture over the panel's sides.
        const double scale = std::min(gameGuideScale, descW / guidePicture.width());
        // The height lost by shrinking, half of which moves the picture down. Going from scale 1
        // to 0.8 with a picture 200 high loses 40, so it drops by 20.
        const double spare = (gameGuideScale - scale) * guidePicture.height();
        canvas.draw(guidePicture, {middle, gameGuideY + spare / 2}, {.frame = *gameGuideIco, .scale = uniform(scale)});
    }
}

} // namespace tobrik
