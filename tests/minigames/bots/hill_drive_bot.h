#pragma once

#include "minigames/bot.h"
#include "minigames/toilet/hill_drive/hill_drive_game.h"

#include <algorithm>

namespace tobrik {

/// Keeps to a lane that no car in sight is coming down, the nearest such, or else to the one whose car is furthest
/// off. It knows where the road will be once the keys it has already decided on have had their effect.
class HillDriveBot : public Bot {
public:
    /// The shift of the road that puts the hero in the middle of a lane where the cars reach him.
    static double laneShift(int lane) { return (1 - lane) * 300.0; }

private:
    /// Below the horizon, a car this far down will be on him before he has crossed its lane.
    static constexpr double CloseDistance = 180;

    void think() override {
        const HillDriveGameController& game = *first<HillDriveGameController>();
        if (!game.isGameRunning) {
            steerTowards(0, 1);
            return;
        }
        const HillDriveRoad& road = game.track();
        const double horizon = road.view.horizon();
        const double passed = road.view.H - 30;
        // For each lane, how far down the screen its nearest car is: the further, the sooner it arrives.
        std::array<double, HillDriveGameController::Lanes> nearest;
        nearest.fill(-1);
        for (const HillDriveEnemyCar& car : all<HillDriveEnemyCar>()) {
            const bool isOnTheRoad = car.direction != 90;
            if (isOnTheRoad && car.bounds().top < passed)
                nearest[car.lane] = std::max(nearest[car.lane], car.y - horizon);
            else if (!isOnTheRoad && car.bounds().top < horizon)
                nearest[car.lane] = std::max(nearest[car.lane], 0.0);
        }

        const double ahead = projected(game);
        int goal = 0;
        for (int lane = 1; lane < HillDriveGameController::Lanes; ++lane) {
            const bool isFree = nearest[lane] < 0;
            const bool goalIsFree = nearest[goal] < 0;
            const double distance = std::abs(laneShift(lane) - ahead);
            const double goalDistance = std::abs(laneShift(goal) - ahead);
            if (isFree != goalIsFree ? isFree : (isFree ? distance < goalDistance : nearest[lane] < nearest[goal]))
                goal = lane;
        }
        // A car about to pass in a lane on the way is waited for, unless one is about to arrive here too.
        const int here = std::clamp(static_cast<int>(std::lround(1 - ahead / 300)), 0, 2);
        const auto isClose = [&](int lane) { return nearest[lane] > CloseDistance; };
        bool isBlocked = false;
        for (int lane = here; lane != goal; lane += goal > here ? 1 : -1)
            isBlocked = isBlocked || (lane != here && isClose(lane));
        if (isBlocked && !isClose(here))
            goal = here;
        steerTowards(laneShift(goal) - ahead, game.tobrikCarIns->tobrikCarHSpd);
    }

    /// Where the road will be once the keys decided in the last reaction time have had their effect.
    double projected(const HillDriveGameController& game) const {
        double shift = game.track().shift();
        for (const int way : recentSteering())
            shift += way * game.tobrikCarIns->tobrikCarHSpd;
        return shift;
    }
};

} // namespace tobrik
