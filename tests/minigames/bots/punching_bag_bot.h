#pragma once

#include "minigames/bot.h"
#include "minigames/punching_bag/punching_bag_game.h"

namespace tobrik {

/// Taps each target once, where the swinging bag will have carried it by the time the finger is down, and not before
/// the tap would come after the punch that is under way.
class PunchingBagBot : public Bot {
    void think() override {
        const auto* game = first<PunchingBagGameController>();
        const auto* target = first<PunchingBagClick>();
        if (!game || !game->isGameRunning || game->gameEnd || !target || target->serial() == lastTapped)
            return;
        const PunchingBagTobrik& hero = *game->tobrikIns;
        if (hero.isBusy() && hero.length() - hero.frame() > ReactionFrames + TapFrames)
            return;
        if (tap(target->positionAfter(ReactionFrames)))
            lastTapped = target->serial();
    }

    int lastTapped = -1;
};

} // namespace tobrik
