/*
 * Gives home functions in their simplest form: some do nothing, and others just change a field of
 * the user data or the open panel. AddMoney, ReloadShopPage and SkipTutorial are also defined in
 * the shop and tutorial sources, so a program can link only one definition of each.
 */
#include "core/game_data.h"
#include "core/user_data.h"
#include "home/home.h"
#include "ui/grid_controller.h"
#include "ui/panel_control.h"
#include "ui/ui.h"

namespace tobrik {

void SetDataExperience() {}

int CalculateReward(BuffKind, int amount) {
    return amount;
}

double CalculateGoldBoost(int level) {
    return gameData->goldBoostFunc.at(level);
}

void AddExperience(int amount) {
    userData->experience += amount;
}

// A plain sum, without the floor at 0 and without a refresh of labels or headers.
void AddMoney(int amount) {
    userData->money += amount;
}

// An item that isn't held yet starts from 0, as the lookup creates its entry.
void AddConsumable(InventoryType type, const std::string& itemId, int quantity) {
    (type == InventoryType::Fridge ? userData->invFridge : userData->invBench)[itemId] += quantity;
}

void UpdateBtnNeed() {}

void UpdateTimeDisplay() {}

void CloseInventoryGrid() {}

void BtnRoomChange(Need room) {
    userData->roomActive = room;
}

void DrawNeedShortcut(Canvas& canvas, const PanelControl& button, Need) {
    canvas.draw(button.sprite(), button.position(), button.fadedStyle());
}

void OpenLevelUp() {
    userData->showPanelLevelUp = false;
}

// Needs an open panel, and records the page's name without building any cards.
void ReloadShopPage(const std::string& page) {
    OpenPanel()->page = page;
}

void SendRoomActionBehind(double) {}
void RestoreRoomActionDepth() {}
void SetRoomActionGridComponent(bool) {}
void PressBtnRoomShop() {}

void SkipTutorial(SkipStep) {}

} // namespace tobrik
