/*
 * Fills the character room and runs its screen. PopulateCharacterRoom creates the controller
 * first, whose onCreate fits the backdrop to the view and starts the theme. BtnCharacterBack
 * reaches the controller's onBack through goBack.
 */
#include "hero/character_room.h"

#include "core/game_data.h"
#include "core/mini_data.h"
#include "core/sound.h"
#include "hero/character_buttons.h"
#include "hero/level_status.h"
#include "hero/player.h"
#include "home/home.h"
#include "ui/btn_help.h"

namespace tobrik {

void CharacterScreenController::onCreate() {
    // So that no run starts here.
    miniData->gameTag = "";
    RoomController::onCreate();
    isBackAllowed = true;

    engine::Backdrop& backdrop = engine::backdrop();
    // The test avoids a division by zero when there is no picture. One 360 wide in a view of 720
    // is scaled by 2.
    if (backdrop.sprite.width() > 0)
        backdrop.scale = uniform(viewWidth() / backdrop.sprite.width());
    audio().stopAll();
    PlayMusic(MainTheme, true);
}

void CharacterScreenController::onBack() {
    // With a grid open or going back disallowed, the music plays on; the base class is called in
    // either case.
    if (isBackAllowed && !gameData->isGridVisible)
        audio().stopAll();
    RoomController::onBack();
}

void PopulateCharacterRoom() {
    // Over the hero and the drawer's shade.
    constexpr double ControlDepth = -2;
    constexpr double ButtonRowY = 1124;

    create<CharacterScreenController>();
    Player& hero = create<Player>({360, 1045});
    ResolutionPosFix(hero, HAlign::Centre, VAlign::Middle);

    create<BtnCharacterBack>({84, 84}).depth = ControlDepth;
    CreateLabelCash();
    create<BtnHelp>({660, 170}).depth = ControlDepth;
    create<BtnAchievements>({110, ButtonRowY});
    // BtnSettings puts its own x in place of this one.
    create<BtnSettings>({360, ButtonRowY});
    create<BtnLeaderboards>({610, ButtonRowY});
    create<BtnDailyQuests>();
    create<BtnDailyRewards>();
    create<LevelStatus>({360, 214});
    PlaceDebugButtons();
}

} // namespace tobrik
