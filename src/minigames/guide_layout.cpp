#include "core/draw_text.h"
#include "core/game_card.h"
#include "core/log.h"
#include "minigames/minigames.h"

#include <algorithm>

namespace tobrik {

namespace {

/// The games in the order of the guide picture's frames.
constexpr std::array<std::string_view, 18> GuideFrames = {
    "Toilet_BeerJump",   "Toilet_Bar",      "Toilet_Ustawka",  "Toilet_HillDrive", "Toilet_Burps",
    "Gym_Run",           "Gym_JumpingRope", "Gym_PunchingBag", "Gym_Rhythm",       "Gym_BarbellCurlSt",
    "Gym_MilitaryPress", "Gym_ChinUp",      "Toilet_Alko2048", "Gym_CatchProtein", "Toilet_TobrikMan",
    "Gym_MakeCocktail",  "Toilet_Builder",  "Toilet_Snowfight"};

std::optional<int> guideFrame(const Sprite& picture, std::string_view gameTag) {
    const int frame = static_cast<int>(std::ranges::find(GuideFrames, gameTag) - GuideFrames.begin());
    if (frame == std::ssize(GuideFrames) || !picture.hasFrame(frame))
        return std::nullopt;
    return frame;
}

} // namespace

void PrepareGuideData(GameCard& card, std::string_view gameTag) {
    // On a squat display, such as a tablet's, the texts shrink with the card's height, so that the picture keeps its
    // room. Each such pixel is larger there, so they read as well as on a phone.
    const double textScale = std::clamp(viewHeight() / RoomSize.y, 0.75, 1.0);
    card.titleFontSize = card.bonusFontSize = static_cast<int>(std::round(40 * textScale));
    card.descFontSize = static_cast<int>(std::round(32 * textScale));
    const double gap = card.boxVert / 2;

    card.titlePosY = 2 * card.boxVert;
    card.descPosY = card.titlePosY + TextFont(card.titleFontSize).measure(card.strTitle).y + gap;
    card.descW = viewWidth() - 3 * card.boxHori;
    card.gameGuideY =
        card.descPosY + TextFont(card.descFontSize).measure(card.strDescription, {.wrapWidth = card.descW}).y + gap;
    card.bonusPosY = card.barMid - card.barHeight - 3.5 * card.boxVert;

    const double space = std::max(0.0, card.bonusPosY - card.gameGuideY - gap);
    card.gameGuideScale = card.guidePicture ? space / card.guidePicture.height() : 0;
    card.gameGuideBot = card.gameGuideY + space;

    LogDebug("PREPARE: {}", gameTag);
    card.gameGuideIco = guideFrame(card.guidePicture, gameTag);
}

} // namespace tobrik
