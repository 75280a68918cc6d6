/*
 * Keeps the sleeper moving by picking a random numbered animation whenever one ends; a count below
 * 1 still gives "sleep_1".
 */
#include "hero/player_sleep.h"

#include "core/rooms.h"

namespace tobrik {

void PlayerSleep::onAnimationEnd() {
    skeleton().setAnimation("sleep_" + std::to_string(randomInt(1, std::max(1, animCount))));
}

void PlayerSleep::DrawPlayerSleep(Canvas& canvas) const {
    drawSelf(canvas);
    canvas.draw(shadowFrame, viewCentre() + Vec2(0, FloorLift()), {.scale = uniform(shadowScale)});
}

} // namespace tobrik
