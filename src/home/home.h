#pragma once

#include "core/vocabulary.h"

// What the folders above this one ask of the hero's life at home.
namespace tobrik {

/// Works out the experience thresholds of the current level.
void SetDataExperience();
/// The amount after the running buff and, for an adult's coins, his respect.
int CalculateReward(BuffKind resource, int amount);
/// What a game's coins are multiplied by at that level.
double CalculateGoldBoost(int level);
void AddExperience(int amount);
void AddMoney(int amount);

enum class InventoryType { Fridge, Bench };
void AddConsumable(InventoryType type, const std::string& itemId, int quantity);

/// Has the need buttons follow the needs.
void UpdateBtnNeed();
/// Refreshes the sleep and buff countdowns.
void UpdateTimeDisplay();
/// Closes the inventory panel, if it is open.
void CloseInventoryGrid();

enum class SkipStep { Confirm, LeaveRoom, Perform };
void SkipTutorial(SkipStep step = SkipStep::Confirm);

} // namespace tobrik
