#pragma once

#include "minigames/bot.h"
#include "minigames/military_press/military_press_game.h"

namespace tobrik {

/// Leans against the barbell, the harder the further it has tipped and the faster it goes, and no further than the
/// desktop's keys lean.
class MilitaryPressBot : public Bot {
    void think() override {
        const MilitaryPressTobrik& hero = *first<MilitaryPressTobrik>();
        const double speed = hero.baseAngle - lastAngle;
        lastAngle = hero.baseAngle;
        // Where it will be by the time the device has leant.
        const double ahead = hero.baseAngle + speed * ReactionFrames;
        lean(std::clamp(-ahead / 12, -0.6, 0.6));
    }

    double lastAngle = 0;
};

} // namespace tobrik
