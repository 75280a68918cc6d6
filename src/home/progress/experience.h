#pragma once

#include "core/vocabulary.h"

// Levels and ages. What other folders need of them is in home/home.h.
namespace tobrik {

/// The running total of experience that completes a level; -1 for a level below 0.
double GetLevelExperience(int level);
/// The experience that takes the hero from the start of that level to its end.
int GetExperienceNeeded(int level);
AgeStage AgeAtLevel(int level);

/// Moves to a level and refills the needs. A rise pays its rewards and, unless silent, shows its panel at home.
void AdvancePlayerLevel(int level, bool silent = false);
/// Brings the age stage into line with the level.
AgeStage UpdatePlayerAge();

} // namespace tobrik
