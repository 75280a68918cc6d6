#pragma once

#include "minigames/bot.h"
#include "minigames/chin_up/chin_up_game.h"

namespace tobrik {

/// Drags for as much power as will stop the pointer in the middle of the zone where the zone will be when it lets go.
class ChinUpBot : public Bot {
public:
    static constexpr int DragFrames = 20;
    static constexpr Vec2 PressPoint = {360, 300};

    /// The power that stops a pointer rising from the bottom at that height.
    static double powerFor(double height) { return std::clamp(height / 0.967, 2.0, 100.0); }

    /// Where the middle of the zone will be that many frames from now, if it slides all the while.
    static double zoneMiddleIn(const ChinUpGameController& game, int frames) {
        double top = game.partBar1PosY;
        double bottom = game.partBar2PosY;
        bool upward = game.barMovingState;
        const double period = std::max(1.0, std::ceil(game.saveAlarm0));
        for (int frame = 1; frame <= frames; ++frame) {
            if (std::fmod(frame - 1, period) != 0)
                continue;
            const double step = upward ? game.barInc : -game.barInc;
            top -= step;
            bottom += step;
            if (upward && top < 5)
                upward = false;
            else if (!upward && bottom < 5)
                upward = true;
        }
        return (bottom + 100 - top) / 2;
    }

private:
    void think() override {
        const ChinUpGameController& game = *first<ChinUpGameController>();
        const bool aiming = !game.isShoot && !game.isShootPerform && !game.isWinning && !game.isGameEnd;
        if (!aiming || !isIdle() || !canTap())
            return;
        const double power = powerFor(zoneMiddleIn(game, ReactionFrames + DragFrames));
        drag(PressPoint, PressPoint + Vec2(0, power * 4), DragFrames);
    }
};

} // namespace tobrik
