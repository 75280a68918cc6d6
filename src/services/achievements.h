#pragma once

#include <string>
#include <vector>

// The parts of the achievements that the rest of the game has no need of; the others are in services.h.
namespace tobrik {

/// The tags that are in play, in the order of their file.
std::vector<std::string> AchievementsGetTags();
/// The progress from 0 to 1. A tag without a record or without a target has none.
double AchievementsCheck(const std::string& tag);
/// Gives a tag a fresh record, open or done, that the game service has not heard of.
void AchievementsReset(const std::string& tag, bool done = false);

} // namespace tobrik
