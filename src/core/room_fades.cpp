/*
 * Darkens or clears the whole view by changing the sheet's opacity a little each step.
 */
#include "core/room_fades.h"

#include "core/rooms.h"

namespace tobrik {

RoomFade::RoomFade(double startAlpha) {
    alpha = startAlpha;
    depth = Depth;
}

void RoomFade::onDraw(Canvas& canvas) {
    canvas.colour = Color;
    canvas.alpha = alpha;
    canvas.fillRect(engine::view(canvas.view()).area);
}

void RoomEnterAnim::onStep() {
    alpha = std::max(alpha - fadeStep(), 0.0);
    if (alpha == 0)
        destroy();
}

// At 4 a second the sheet turns opaque after about 0.25 seconds, within `TimeToLeaveRoom`.
void RoomLeaveAnim::onStep() {
    constexpr double MaxAlpha = 1.1;
    alpha = std::min(alpha + fadeStep(), MaxAlpha);
    if (alpha >= 1 && target)
        RoomSwitch(*target);
}

} // namespace tobrik
