#include "core/game_data.h"
#include "core/user_data.h"
#include "home/home.h"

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

void AddMoney(int amount) {
    userData->money += amount;
}

void AddConsumable(InventoryType type, const std::string& itemId, int quantity) {
    (type == InventoryType::Fridge ? userData->invFridge : userData->invBench)[itemId] += quantity;
}

void UpdateBtnNeed() {}

void UpdateTimeDisplay() {}

void CloseInventoryGrid() {}

void SkipTutorial(SkipStep) {}

} // namespace tobrik
