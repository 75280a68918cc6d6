/*
 * Changes rooms and fits what they show to the display. `RoomSwitch` settles timers and pending
 * writes before the engine takes over. `PrepareScreen` sizes view 0, and the placing functions
 * measure against the view, so they belong after it.
 */
#include "core/rooms.h"

#include "core/focus.h"
#include "core/game_data.h"
#include "core/log.h"
#include "core/need_timers.h"
#include "core/user_data.h"

#include <algorithm>

namespace tobrik {

namespace {

/// One axis of `ResolutionPosFix`. Both kinds of anchor count from one edge, through the centre, to the other.
template <typename Anchor>
double anchored(double place, Anchor anchor, double roomLength, double viewLength, bool scaled) {
    // The anchors' indices 0, 1 and 2 give shares of 0, 0.5 and 1. A place of 900 in a room 1000
    // long, anchored to the far end of a view of 1200, becomes 1200 - 100 = 1100, or 1200 - 120 =
    // 1080 when scaled.
    const double share = indexOf(anchor) / 2.0;
    return viewLength * share + (place - roomLength * share) * (scaled ? viewLength / roomLength : 1);
}

} // namespace

void RoomSwitch(RoomId room, bool flush) {
    if (!engine::roomExists(room))
        return;
    // Comes before the flush, so that a save asked for while catching up is written too.
    CheckTimers();
    if (flush)
        FlushPendingWrites();
    engine::flushTextures();
    engine::goToRoom(room);
}

void ComputeViewportDimensions(double displayWidth, double displayHeight, bool fitToHeight) {
    if (currentRoom() != rm_SplashScreen)
        LogDebug("view: width={} height={} rm={}", displayWidth, displayHeight, engine::roomName(currentRoom()));
    const Vec2 size = fitToHeight ? Vec2(RoomSize.y * displayWidth / displayHeight, RoomSize.y)
                                  : Vec2(RoomSize.x, RoomSize.x * displayHeight / displayWidth);
    engine::view(0).clipTo(Rect::at({}, size));
}

void PrepareScreen() {
    ComputeViewportDimensions(gameData->displayWidth, gameData->displayHeight);
    FocusReset();
    gameData->isGridVisible = false;
}

void ResolutionPosFix(Instance& element, std::optional<HAlign> horizontal, std::optional<VAlign> vertical,
                      bool scaled) {
    if (horizontal)
        element.x = anchored(element.x, *horizontal, RoomSize.x, viewWidth(), scaled);
    if (vertical)
        element.y = anchored(element.y, *vertical, RoomSize.y, viewHeight(), scaled);
}

// A view 100 shorter than the room gives -50; a taller one gives 0.
double FloorLift() {
    return std::min(0.0, (viewHeight() - RoomSize.y) / 2);
}

} // namespace tobrik
