/*
 * Builds the wardrobe's room and moves between its tabs. The controller makes the panel first,
 * since the tabs take their place and depth from it, then fills the open category's row, and at
 * last fits the hero between purse and tabs. The place of each row is kept in outfitData under the
 * tab's index, and an item being tried on lasts no longer than its tab or the room.
 */
#include "hero/wardrobe/wardrobe_room_controller.h"

#include "core/game_data.h"
#include "core/mini_data.h"
#include "core/outfit_data.h"
#include "core/save.h"
#include "core/texts.h"
#include "hero/hero.h"
#include "hero/player.h"
#include "hero/wardrobe/btn_wardrobe_back.h"
#include "hero/wardrobe/button_wardrobe_ui.h"
#include "hero/wardrobe/wardrobe_grid.h"
#include "hero/wardrobe/wardrobe_grid_tab.h"
#include "home/home.h"
#include "ui/btn_help.h"

namespace tobrik {

namespace {
/// Where the backdrop has the floor under his feet, from its middle.
constexpr double BackdropFloor = 405;
/// Between the hero's quiff and the purse.
constexpr double HeadRoom = 10;
constexpr Vec2 BackButtonPosition = {84, 84};
/// Under the purse.
constexpr Vec2 HelpButtonPosition = {660, 170};
} // namespace

void PopulateWardrobeRoom() {
    create<Player>(viewCentre() + Vec2(0, BackdropFloor));
    create<BtnWardrobeBack>(BackButtonPosition);
    create<BtnHelp>(HelpButtonPosition).depth = -2;
    // Made after the hero, because fitHero looks him up while the controller is being created and
    // does nothing without him.
    create<WardrobeRoomController>({}, CreateLabelCash());
}

void WardrobeRoomController::onCreate() {
    RoomController::onCreate();
    miniData->gameTag.clear();
    isBackAllowed = true;
    activeWardrobeTab = outfitData->lastTab;
    // The remembered tab may lie outside the list, so it is checked before it serves as an index:
    // with six categories, 6 opens tab 0.
    if (activeWardrobeTab < 0 || activeWardrobeTab >= static_cast<int>(listCategory.size()))
        activeWardrobeTab = 0;

    const Sprite panel = "spr_WardrobeGrid";
    grid = create<WardrobeGrid>({viewWidth() / 2, viewHeight() - panel.height()});
    createTabs();

    WardrobeTryReset();
    outfitData->wbBtnBuyText = GetText("settings#buy_cloth");
    grid->WardrobeOpen(listCategory[activeWardrobeTab], activeWardrobeTab);
    fitHero();
}

void WardrobeRoomController::createTabs() {
    const int tabs = GameData::eWardrobeTabsCount;
    const double tabWidth = Sprite("spr_WardrobeGridTab").width();
    for (int i = 0; i < tabs; ++i) {
        // Centres the tabs on the panel: six of them stand from -2.5 to 2.5 tab widths off its
        // middle.
        WardrobeGridTab& tab = create<WardrobeGridTab>({grid->x + (i - (tabs - 1) / 2.0) * tabWidth, grid->y});
        tab.tabID = i;
        tab.depthOn = grid->depth - 1;
        tab.depthOff = grid->depth + 1;
        // Picks one of the two depths, so it has to come after both are set.
        tab.setActive(i == activeWardrobeTab);
    }
}

void WardrobeRoomController::fitHero() {
    Player* hero = first<Player>();
    const WardrobeGridTab* tab = first<WardrobeGridTab>();
    const double imageHeight = hero ? hero->sprite().height() : 0;
    if (!hero || !tab || !purse || imageHeight <= 0)
        return;

    const double tabTop = tab->y - tab->height();
    // With the tabs' top at 900 and the purse at 100 this leaves 790, so an image 1000 high at
    // full scale shrinks to 0.79. A hero who fits keeps his scale.
    const double space = tabTop - purse->y - HeadRoom;
    if (imageHeight * hero->scale.y > space)
        hero->scale = uniform(space / imageHeight);
    // The room comes up with him, so that he stands on its floor.
    engine::backdrop().offset.y -= hero->y - tabTop;
    // Comes after the backdrop's shift, which is worked out from his old y.
    hero->y = tabTop;
}

void WardrobeRoomController::showTab(int tab) {
    // Files the place under activeWardrobeTab, so it must run before that index changes, or the
    // old row's place would go to the new tab.
    storeScroll();
    SaveData();
    for (WardrobeGridTab& each : all<WardrobeGridTab>())
        each.setActive(each.tabID == tab);
    activeWardrobeTab = tab;
    rebuild();
}

void WardrobeRoomController::rebuild() {
    if (activeWardrobeTab < 0 || activeWardrobeTab >= static_cast<int>(listCategory.size()))
        activeWardrobeTab = 0;
    destroyAll<ButtonWardrobeUI>();
    // An item tried on in the tab that closes is no longer on offer.
    WardrobeTryReset();
    grid->WardrobeOpen(listCategory[activeWardrobeTab], activeWardrobeTab);
}

bool WardrobeRoomController::storeScroll() const {
    if (!grid || !grid->swipeGrid)
        return false;
    // The exchange stores the new place and hands back the old one: 40 over 0 gives true, 40 over
    // 40 false.
    return std::exchange(outfitData->cursorTabPos[activeWardrobeTab], grid->scroll.cursor()) != grid->scroll.cursor();
}

void WardrobeRoomController::onBack() {
    RoomController::onBack();
    if (storeScroll())
        SaveData();
}

void WardrobeRoomController::onTimer(int slot) {
    RoomController::onTimer(slot);
    // onBack doesn't end the try-on itself; that waits for this timer.
    if (slot == SwitchRoom)
        WardrobeTryReset();
}

void WardrobeStoreScroll() {
    if (const WardrobeRoomController* controller = first<WardrobeRoomController>())
        controller->storeScroll();
}

} // namespace tobrik
