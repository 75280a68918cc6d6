#include "home/home.h"

namespace tobrik {

void SetDataExperience() {}

int CalculateReward(BuffKind, int amount) {
    return amount;
}

void UpdateBtnNeed() {}

void UpdateTimeDisplay() {}

void CloseInventoryGrid() {}

void SkipTutorial(SkipStep) {}

} // namespace tobrik
