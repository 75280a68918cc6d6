#pragma once

#include "minigames/bot.h"
#include "minigames/run/run_game.h"

namespace tobrik {

/// Takes the next step whenever the pointer has fallen behind the middle of the zone.
class RunBot : public Bot {
    void think() override {
        const RunGameController& game = *first<RunGameController>();
        const double behind = (game.zone.from + game.zone.to) / 2 - game.pointer.position;
        // A step that is on its way will close a small gap.
        const double tolerated = isIdle() && game.pointer.speed == 0 ? 0 : 8;
        if (game.isGameRunning && behind > tolerated && tap({leftIsNext ? 200 : 520, viewHeight() - 150}))
            leftIsNext = !leftIsNext;
    }

    bool leftIsNext = true;
};

} // namespace tobrik
