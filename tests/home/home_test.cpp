/*
 * Gives the home tests their common gestures, made with real taps and drags and followed by waits
 * long enough for the flat to settle.
 */
#include "home/home_test.h"

#include "harness/fakes.h"
#include "hero/player.h"
#include "home/flat/btn_need.h"
#include "home/flat/btn_room_action.h"
#include "home/items/inv_grid.h"
#include "home/items/inv_grid_item.h"
#include "ui/grid_controller.h"
#include "ui/ui.h"

namespace tobrik {

void HomeTest::goTo(Need room) {
    tap<BtnNeed>(std::to_string(indexOf(room)));
}

void HomeTest::dragOut(std::string_view itemId, std::optional<Vec2> target) {
    if (!exists<InvGrid>())
        tap<BtnRoomAction>();
    game.press(the<InvGridItem>(itemId).middle());
    // The item is held for a moment before it is moved.
    game.wait(0.3);
    // Without a target the item is dropped on the middle of the hero.
    game.move(target.value_or(the<Player>().bounds().centre()));
    game.release();
    game.wait(0.5);
}

void HomeTest::give(InventoryType type, const std::string& itemId) {
    AddConsumable(type, itemId, 1);
    // An open grid is closed first, so that dragOut opens it afresh with the new item in it.
    if (exists<InvGrid>())
        tap<BtnRoomAction>();
    dragOut(itemId);
}

void HomeTest::toggleSleep() {
    tap<BtnRoomAction>();
    game.wait(1);
}

std::string HomeTest::panelName() {
    return OpenPanel() ? OpenPanel()->name : "";
}

int HomeTest::timesPlayed(std::string_view sound) {
    return game.fakes().mixer.timesPlayed(sound);
}

} // namespace tobrik
