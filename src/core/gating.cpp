/*
 * Answers whether the hero may do something, from two tables in gameData: the block map by age
 * stage, and the limit grid by name. CheckLimit holds each need against a limit and opens the
 * limit's panel when one falls short; CheckLimitPartial tests a single need. A name that the grid
 * lacks counts as passed.
 */
#include "core/gating.h"

#include "core/game_data.h"
#include "core/log.h"
#include "core/needs.h"
#include "core/strings.h"
#include "core/user_data.h"
#include "services/services.h"
#include "ui/ui.h"

#include <algorithm>

namespace tobrik {

namespace {

const NeedLimit* findLimit(std::string_view name) {
    const auto found = gameData->limitGrid.find(name);
    return found == gameData->limitGrid.end() ? nullptr : &found->second;
}

bool reaches(const NeedLimit& limit, Need need) {
    const std::size_t index = indexOf(need);
    // A need beyond the end of the list has no minimum and passes. With a maximum of 200 and a
    // minimum of 30 percent, a need passes from 60 up.
    return index >= limit.minimumPercent.size() ||
           GetNeed(need) >= userData->needsMax[need] * limit.minimumPercent[index] / 100;
}

void explainRefusal(const std::string& layout) {
    if (!LayoutSeek(layout)) {
        LogDebug("CheckLimit - Block: {}", layout);
        return;
    }
    SendAnalytics("ui", "panel", string_replace(layout, "lo_", ""));
    SpawnGridPage(layout, "", 0);
}

} // namespace

bool CheckIfBlocked(Block block) {
    // Without a profile there is no age stage to look up, so nothing is blocked.
    return userData && gameData->blockMap[block][userData->playerState];
}

bool CheckIfBlocked(Need need) {
    return CheckIfBlocked(NeedBlocks[need]);
}

bool CheckLimit(std::string_view name) {
    const NeedLimit* limit = findLimit(name);
    // Only a row with one percentage for each need can refuse here.
    if (!limit || limit->minimumPercent.size() != AllNeeds.size())
        return true;
    if (std::ranges::all_of(AllNeeds, [limit](Need need) { return reaches(*limit, need); }))
        return true;
    explainRefusal(limit->layout);
    return false;
}

bool CheckLimitPartial(std::string_view name, Need need) {
    const NeedLimit* limit = findLimit(name);
    return !limit || reaches(*limit, clampedTo<Need>(indexOf(need)));
}

} // namespace tobrik
