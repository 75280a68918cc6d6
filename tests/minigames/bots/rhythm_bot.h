#pragma once

#include "minigames/bot.h"
#include "minigames/rhythm/rhythm_game.h"

namespace tobrik {

/// Holds the sides of whichever dumbbell will be in the middle of the ring by the time its fingers are down.
class RhythmBot : public Bot {
    void think() override {
        const auto* due = first<RhythmDumbBells>([](const Instance& dumbBell) {
            const double ahead = dumbBell.x + dumbBell.velocity.x * ReactionFrames - RhythmGameController::tapAreaX;
            return ahead > -20 && ahead < 30;
        });
        steer(Key::Left, due && due->kind != DumbBellKind::Right);
        steer(Key::Right, due && due->kind != DumbBellKind::Left);
    }

    void steer(Key side, bool down) {
        if (down)
            hold(side);
        else
            letGo(side);
    }
};

} // namespace tobrik
