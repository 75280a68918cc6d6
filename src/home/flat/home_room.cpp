/*
 * Fills the home room, the hero first because the menu controller's setup takes its depths from
 * him and falls back to 0 without one.
 */
#include "home/flat/home_room.h"

#include "hero/player.h"
#include "home/flat/btn_photo.h"
#include "home/flat/btn_room_action.h"
#include "home/flat/btn_wardrobe.h"
#include "home/flat/main_menu_controller.h"
#include "home/progress/label_character.h"
#include "home/shop/label_cash.h"
#include "home/tutorial/btn_skip_tutorial.h"
#include "ui/btn_help.h"

namespace tobrik {

void PopulateHomeRoom() {
    // Over the hero and the night's shade, under the sleep fade.
    constexpr double ControlDepth = -2;

    create<Player>({360, 1045});
    create<MainMenuController>();
    create<LabelCharacter>({84, 84}).depth = ControlDepth;
    create<BtnHelp>({66, 240}).depth = ControlDepth;
    create<LabelCash>().depth = ControlDepth;
    create<BtnPhoto>({646, 174}).depth = ControlDepth;
    // This button sets its own depth when created, in front of panels, so it gets no ControlDepth.
    create<BtnRoomAction>({100, 1020});
    create<BtnWardrobe>({628, 1020}).depth = ControlDepth;
    create<BtnSkipTutorial>({604, 1056});
}

} // namespace tobrik
