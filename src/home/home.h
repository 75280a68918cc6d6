#pragma once

#include "core/prelude.h"
#include "core/vocabulary.h"

// What the folders above this one ask of the hero's life at home.
namespace tobrik {

class PanelControl;

/// Works out the experience thresholds of the current level.
void SetDataExperience();
/// The amount after the running buff and, for an adult's coins, his respect.
int CalculateReward(BuffKind resource, int amount);
/// What a game's coins are multiplied by at that level.
double CalculateGoldBoost(int level);
void AddExperience(int amount);
void AddMoney(int amount);
/// -1 if the coins fall short of the price, 0 if they are just enough, 1 if there are more.
int CompareMoney(int price);

/// Puts the purse in the top right corner, in front of the hero.
Instance& CreateLabelCash();

/// Has the level pane catch up with the level and the experience.
void UpdateCharacterLabel();
/// As in "Level 7".
std::string LevelText(int level);

enum class InventoryType { Fridge, Bench, Count };
/// As written in data files and their names.
inline constexpr EnumArray<InventoryType, const char*> InventoryNames = {"fridge", "bench"};
/// Whatever its case; anything but the bench is the fridge.
InventoryType InventoryTypeOf(std::string_view name);
/// Asks for no save, and neither does `AddMoney`.
void AddConsumable(InventoryType type, const std::string& itemId, int quantity);

/// Has the need buttons follow the needs.
void UpdateBtnNeed();
/// Refreshes the sleep and buff countdowns.
void UpdateTimeDisplay();
/// The countdowns of the running buffs, for the character screen.
Instance& CreateTimeDisplay(Vec2 position);
/// Closes the inventory panel, if it is open.
void CloseInventoryGrid();

/// Slides the flat to a need's room.
void BtnRoomChange(Need room);
/// Draws a panel's button as the need's own button looks, with the pressed look and the panel's fade.
void DrawNeedShortcut(Canvas& canvas, const PanelControl& button, Need need);
/// Opens the level-up panel of the current level, if that level has one.
void OpenLevelUp();
/// Shows a page in the open shop panel.
void ReloadShopPage(const std::string& page);

/// Puts the room action button 10 behind a panel. However often it is sent there, restoring gives back its own depth.
void SendRoomActionBehind(double panelDepth);
void RestoreRoomActionDepth();
/// Makes it a control of the open panel, which can be pressed, or releases it.
void SetRoomActionGridComponent(bool isGridComponent);
/// Where the room action button stands, if the room has one.
std::optional<Rect> RoomActionBounds();
/// What it does in the kitchen and at the bench: opens the inventory, or the shop if that is empty.
void PressBtnRoomShop();

// What the help overlay asks of the screens.

/// The controls that its labels point at.
enum class HelpControl { Wardrobe, SkipTutorial, Photo, RoomAction, Cash, LevelStatus, Settings, Hero, Countdown };
/// Where the first of that kind stands; nothing if there is none in the room, or it is blocked.
std::optional<Vec2> HelpControlPosition(HelpControl control);
/// Draws every control that it explains, each as it looks now, to cut the holes in its dark sheet.
void DrawHelpHoles(Canvas& canvas);
bool IsInventoryOpen();
/// Whether the hero is falling asleep or waking up.
bool IsSleepFading();

/// The debug mode's switch, in a corner of the desktop's screen, and the debug buttons that lead to the debug room.
void PlaceDebugButtons();

enum class SkipStep { Confirm, LeaveRoom, Perform };
void SkipTutorial(SkipStep step = SkipStep::Confirm);

} // namespace tobrik
