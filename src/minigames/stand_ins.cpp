/*
 * Runs a game without controls or parameters: beginning clears the shared pause flag, ending sets
 * it, and whoever asks for the score label gets an empty handle.
 */
#include "core/draw_text.h"
#include "core/game_card.h"
#include "core/mini_data.h"
#include "minigames/minigames.h"

namespace tobrik {

void MiniGame_DataBegin() {
    miniData->isPause = false;
}

void MiniGame_LoadParams() {}

Handle<MiniScore> MiniGame_CreateControls(const Instance&) {
    return {};
}

void MiniGame_DataEnd() {
    miniData->isPause = true;
}

void PrepareGuideData(GameCard& card, std::string_view) {
    card.titleFontSize = card.bonusFontSize = 40;
    card.descFontSize = 32;
    card.titlePosY = 2 * card.boxVert;
    // Builds on titlePosY, so the title's place has to be set first.
    card.descPosY = card.titlePosY + card.boxVert / 2 + TextFont(40).measure(card.strTitle).y;
    card.descW = viewWidth() - 3 * card.boxHori;
    card.bonusPosY = card.barMid - card.barHeight - 3.5 * card.boxVert;
}

} // namespace tobrik
