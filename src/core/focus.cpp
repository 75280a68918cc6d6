/*
 * Keeps one shared focus holder with its depth, so that of several instances asking, the one with
 * the lowest depth ends up with it.
 */
#include "core/focus.h"

#include "core/game_data.h"
#include "core/room_fades.h"

namespace tobrik {

void FocusSet(Instance& instance, bool isGridComponent) {
    if ((gameData->isGridVisible && !isGridComponent) || exists<RoomLeaveAnim>())
        return;
    // At equal depth the first to ask keeps it.
    if (FocusCheck() && instance.depth >= focusDepth)
        return;
    focusId = instance;
    focusDepth = instance.depth;
}

bool FocusCompare(const Instance& instance) {
    return focusId.is(instance);
}

bool FocusCheck() {
    return static_cast<bool>(focusId);
}

void FocusReset() {
    focusId = {};
    focusDepth = -1;
}

} // namespace tobrik
