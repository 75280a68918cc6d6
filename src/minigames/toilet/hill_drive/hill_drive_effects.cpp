#include "minigames/toilet/hill_drive/hill_drive_effects.h"

#include "minigames/minigames.h"
#include "ui/ui.h"

namespace tobrik {

void HillDriveBum::onCreate() {
    setSprite("spr_HillDriveBum");
    depth = Depth;
    visible = false;
    animationSpeed = 0;
}

void HillDriveBum::onStep() {
    if (OpenPanel() || !visible)
        return;
    angle = randomReal(0, 360);
    scale = uniform(randomReal(0.9, 2));
    if (++lose_counter >= 5) {
        setFrame(0);
        animationSpeed = 0;
        MiniGame_DataEnd();
    }
}

void HillDriveCrashSmoke::onCreate() {
    setSprite("spr_HillDriveCrashSmoke");
    depth = -175;
    visible = false;
    animationSpeed = 0;
    tint = Grey;
}

void HillDriveCrashSmoke::onStep() {
    if (OpenPanel() || !visible)
        return;
    angle = randomReal(0, 360);
    scale = uniform(randomReal(0.9, 2));
}

void HillDriveSmoke::onCreate() {
    setSprite("spr_HillDriveSmoke");
    depth = -190;
    visible = false;
    animationSpeed = 0.4;
}

} // namespace tobrik
