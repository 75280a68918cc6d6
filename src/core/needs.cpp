/*
 * Reads and changes the needs in userData. AddNeed goes through SetNeed, which clamps the value
 * and then refreshes what depends on it. UpdateNeedMax has to fill needsMax before that, since it
 * is both the upper limit and the divisor for shares and percentages.
 */
#include "core/needs.h"

#include "core/game_data.h"
#include "core/log.h"
#include "core/user_data.h"
#include "core/values.h"
#include "services/services.h"

namespace tobrik {

namespace {

/// A need's number can come from a data file.
bool isValid(Need need) {
    return need >= Need::Food && need < Need::Count;
}

} // namespace

double GetNeed(Need need) {
    if (isValid(need))
        return userData->needs[need];
    LogDebug("GetNeed - Out of index");
    // No stored need looks like this, as SetNeed stops at 0.
    return -1;
}

double GetNeedShare(Need need) {
    // UpdateNeedMax can leave a value above a lowered maximum, hence the clamp.
    return minmax(userData->needs[need] / userData->needsMax[need], 0, 1);
}

void SetNeed(Need need, double value) {
    if (!isValid(need))
        return;
    userData->needs[need] = minmax(value, 0, userData->needsMax[need]);
    UpdateNeedMin();
    PushQueue();
}

void AddNeed(Need need, double change) {
    if (isValid(need) && change != 0)
        SetNeed(need, GetNeed(need) + change);
}

double GetNeedMax(Need need, int level) {
    if (level <= 0)
        return 100;
    // Everything that shows a need divides by its maximum.
    return std::max(1, roundToInt(gameData->needsFunc[clampedTo<Need>(indexOf(need))].at(level)));
}

// Levels below 1 count as 1 here, so the flat 100 of GetNeedMax isn't used.
void UpdateNeedMax(int level) {
    for (Need need : AllNeeds)
        userData->needsMax[need] = GetNeedMax(need, std::max(level, 1));
}

void UpdateNeedMin() {
    // This is a percentage, not a value: needs at 30 of 120 and 90 of 100 give 25. Starting from
    // 100 also caps it there.
    userData->needsMin = 100;
    for (Need need : AllNeeds)
        userData->needsMin = std::min(userData->needsMin, 100 * GetNeed(need) / userData->needsMax[need]);
}

} // namespace tobrik
