/*
 * Turns one button into the action of the active room, which is looked up in userData->roomActive
 * when needed rather than stored. A press is first filtered by onPress(); a click then toggles
 * sleep, opens a game grid, or opens or closes the inventory. While the button belongs to an open
 * grid, a click closes that grid instead. The free functions let other code move it behind a
 * panel, put it back and lend it to a grid.
 */
#include "home/flat/btn_room_action.h"

#include "core/game_data.h"
#include "core/log.h"
#include "core/sound.h"
#include "home/flat/fade_controller.h"
#include "home/flat/main_menu_controller.h"
#include "home/flat/sleep.h"
#include "home/items/inv_grid.h"
#include "home/items/inventory.h"
#include "home/shop/shop.h"
#include "services/services.h"
#include "ui/btn_grid_close.h"
#include "ui/ui.h"

namespace tobrik {

namespace {

/// In front of a panel, unless its layout sends the button behind.
constexpr double baseDepth = PanelDepth - 100;
constexpr int GoToSleepFrame = 5;

bool isTaskOpen() {
    // The counts set the order: with game at 2 and food at 1 the toilet is open and the food room
    // refuses; at game 0 this turns round. A visible grid also opens the toilet, and the food room
    // once game is below 1.
    const AgeTasks& tasks = userData->ageAdvReq;
    switch (userData->roomActive) {
    case Need::Food: return tasks.game < 1 && (tasks.food > 0 || exists<InvGrid>() || gameData->isGridVisible);
    case Need::Toilet: return tasks.game > 0 || gameData->isGridVisible;
    case Need::Energy: return userData->ageAdvance || userData->isSleepMode;
    default: return true;
    }
}

void toggleSleep() {
    // The fade picks its looks from the sleep flag when it starts, so the flag must not flip
    // before it has ended.
    if (const FadeController* fade = first<FadeController>(); fade && fade->isFading())
        LogDebug("SleepModeSet: change prevented, change active already");
    else
        SleepModeSet(!userData->isSleepMode);
}

void openGames(const std::string& kind) {
    SpawnGrid("lo_grid_" + kind);
    SendAnalytics("ui", "panel", kind);
}

} // namespace

void SendRoomActionBehind(double panelDepth) {
    // A greater depth lies further back.
    for (BtnRoomAction& button : all<BtnRoomAction>())
        button.depth = panelDepth + 10;
}

void RestoreRoomActionDepth() {
    for (BtnRoomAction& button : all<BtnRoomAction>())
        button.depth = baseDepth;
}

void SetRoomActionGridComponent(bool isGridComponent) {
    for (BtnRoomAction& button : all<BtnRoomAction>())
        button.isGridComponent = isGridComponent;
}

std::optional<Rect> RoomActionBounds() {
    if (const BtnRoomAction* button = first<BtnRoomAction>())
        return button->bounds();
    return std::nullopt;
}

void PressBtnRoomShop() {
    const BtnRoomAction* button = first<BtnRoomAction>();
    const Need room = userData->roomActive;
    if (!button || (room != Need::Food && room != Need::Respect))
        return;
    if (exists<InvGrid>()) {
        CloseInventoryGrid();
        return;
    }

    const InventoryType type = room == Need::Food ? InventoryType::Fridge : InventoryType::Bench;
    SendAnalytics("ui", "panel", InventoryNames[type]);
    // An empty inventory leads straight to its shop, if that is open; otherwise the press does
    // nothing more.
    if (CountInventory(type) > 0)
        create<InvGrid>(button->position(), type, button->height());
    else if (IsShopOpen(type))
        OpenShop(type);
}

void BtnRoomAction::onCreate() {
    setSprite("spr_BtnRoomAction");
    depth = baseDepth;
    ButtonSingleImage::onCreate();
    ResolutionPosFix(*this, HAlign::Left, VAlign::Bottom);
}

void BtnRoomAction::onPress() {
    // Under a panel's shade it has no say, not even to refuse.
    if (gameData->isGridVisible && !isGridComponent)
        return;
    const MainMenuController* flat = first<MainMenuController>();
    // A slide refuses adults too; the task order binds only a baby or kid.
    if ((flat && flat->isSliding()) || (!userData->isAdult() && !isTaskOpen()))
        PlaySound(RefuseSound);
    else
        ButtonSingleImage::onPress();
}

void BtnRoomAction::onClick() {
    PlaySound(ClickSound);
    if (isGridComponent) {
        if (BtnGridClose* closeButton = first<BtnGridClose>())
            closeButton->onClick();
        return;
    }
    switch (userData->roomActive) {
    case Need::Energy: toggleSleep(); break;
    case Need::Gym: openGames("gym"); break;
    case Need::Toilet: openGames("toilet"); break;
    default: PressBtnRoomShop();
    }
}

void BtnRoomAction::onDraw(Canvas& canvas) {
    // Awake, the energy room shows the frame for going to sleep; asleep, it falls back to the
    // room's own index, as the other rooms do.
    const bool canLieDown = userData->roomActive == Need::Energy && !userData->isSleepMode;
    setFrame(canLieDown ? GoToSleepFrame : indexOf(userData->roomActive));
    // It stands in front of the sleep fade, so it has to darken by itself.
    if (const FadeController* fade = first<FadeController>())
        tint = mix(White, Black, fade->darkness());
    ButtonSingleImage::onDraw(canvas);
}

} // namespace tobrik
