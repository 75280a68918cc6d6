#include "minigames/toilet/hill_drive/hill_drive_effects.h"

#include "minigames/minigames.h"
#include "ui/ui.h"

namespace tobrik {

namespace {

/// The fire and smoke of a crash turn and change size at random every frame, while they are shown and no panel is
/// open. Whether they did.
bool flicker(Instance& fire) {
    if (OpenPanel() || !fire.visible)
        return false;
    fire.angle = randomReal(0, 360);
    fire.scale = uniform(randomReal(0.9, 2));
    return true;
}

} // namespace

void HillDriveBum::onCreate() {
    setSprite("spr_HillDriveBum");
    depth = Depth;
    visible = false;
    animationSpeed = 0;
}

void HillDriveBum::onStep() {
    if (!flicker(*this))
        return;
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
    flicker(*this);
}

void HillDriveSmoke::onCreate() {
    setSprite("spr_HillDriveSmoke");
    depth = -190;
    visible = false;
    animationSpeed = 0.4;
}

} // namespace tobrik
