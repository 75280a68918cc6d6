#include "hero/player_sleep.h"

namespace tobrik {

void PlayerSleep::onAnimationEnd() {
    skeleton().setAnimation("sleep_" + std::to_string(randomInt(1, std::max(1, animCount))));
}

void PlayerSleep::DrawPlayerSleep(Canvas& canvas) const {
    drawSelf(canvas);
    canvas.draw(shadowFrame, viewCentre(), {.scale = uniform(shadowScale)});
}

} // namespace tobrik
