/*
 * Counts down three one-second ticks, re-arming its single timer while any remain, and at zero
 * removes itself and then runs the callback it was given.
 */
#include "minigames/countdown.h"

#include "ui/ui.h"

namespace tobrik {

void MiniGameCountdown(Canvas& canvas, int value) {
    if (value >= 1 && value <= 3)
        canvas.draw("spr_MiniCountdown", viewCentre(), {.frame = value - 1});
}

void Countdown::onCreate() {
    depth = PanelDepth / 2; // In front of any game.
    arm(Tick, seconds(1));
}

void Countdown::onTimer(int) {
    if (--timeBeforeStart > 0) {
        arm(Tick, seconds(1));
    } else {
        destroy();
        onZero();
    }
}

} // namespace tobrik
