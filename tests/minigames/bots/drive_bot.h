#pragma once

#include "minigames/bot.h"
#include "minigames/toilet/ustawka/drive_game.h"

namespace tobrik {

/// Taps the side of the next line's rival as soon as the hero can take a step, or just before his attack ends, so that
/// the tap lands once it is over. A tap that came a moment too soon is forgotten, and it taps again.
class DriveBot : public Bot {
    void think() override {
        const auto* game = first<DriveGameController>();
        if (!game || game->gameEnd || !game->tobrikIns || game->isMoving || !isIdle())
            return;
        const DriveTobrik& hero = *game->tobrikIns;
        if (game->isHit) {
            const bool attacking = hero.plays(DriveTobrik::AttackLeft) || hero.plays(DriveTobrik::AttackRight);
            const double framesLeft = (hero.skeleton().frameCount() - hero.frame()) / hero.animationSpeed;
            if (!attacking || framesLeft > ReactionFrames)
                return;
        }
        const DriveLineController* line = game->lineAhead();
        if (!line)
            return;
        const bool rivalOnLeft = game->positions[line->rivalColumn] < hero.x;
        tap({rivalOnLeft ? 180 : 540, viewHeight() - 150});
    }
};

} // namespace tobrik
