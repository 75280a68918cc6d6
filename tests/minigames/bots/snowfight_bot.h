#pragma once

#include "minigames/bot.h"
#include "minigames/toilet/snowfight/snowfight_ball.h"
#include "minigames/toilet/snowfight/snowfight_game.h"

#include <map>

namespace tobrik {

/// Throws first at an enemy who winds up, so that he never throws, then knocks incoming balls out of the air, and
/// with balls to spare throws at those who stand. It throws again at the same target only once the first ball has
/// had time to arrive, and aims where a ball will be once its tap lands.
class SnowfightBot : public Bot {
    static constexpr int Patience = 45; ///< Frames before the same target is thrown at again.

    void think() override {
        ++frame;
        const SnowfightGameController& game = *first<SnowfightGameController>();
        if (game.gameState != SnowfightGameController::Playing || game.bonusActive || game.snowballs < 1 || !canTap())
            return;
        if (aimAtEnemy(game, SnowfightPhaseKind::WindingUp, 1))
            return;
        if (const SnowfightBall* ball = incoming(game)) {
            if (throwAt(game, ball->position() + ball->velocity * ReactionFrames))
                lastShot[-ball->serial()] = frame;
            return;
        }
        aimAtEnemy(game, SnowfightPhaseKind::Standing, 4);
    }

    bool isFresh(int target) { return !lastShot.contains(target) || frame - lastShot[target] > Patience; }

    bool aimAtEnemy(const SnowfightGameController& game, SnowfightPhaseKind phase, double reserve) {
        if (game.snowballs < reserve)
            return false;
        for (const SnowfightCover& cover : game.covers()) {
            if (!cover.enemy || !cover.phase || cover.phase->phase != phase || !isFresh(cover.enemy->serial()))
                continue;
            if (throwAt(game, cover.enemy->position() - Vec2(0, 110))) {
                lastShot[cover.enemy->serial()] = frame;
                return true;
            }
        }
        return false;
    }

    /// The nearest enemy ball that is not already being dealt with.
    const SnowfightBall* incoming(const SnowfightGameController& game) {
        const SnowfightBall* nearest = nullptr;
        const auto distance = [&](const SnowfightBall& ball) { return (ball.position() - game.throwPoint()).length(); };
        for (const SnowfightBall& ball : all<SnowfightBall>())
            if (ball.state == SnowfightBall::Incoming && isFresh(-ball.serial()) && distance(ball) > 200 &&
                (!nearest || distance(ball) < distance(*nearest)))
                nearest = &ball;
        return nearest;
    }

    /// Taps on the way from the hand to the target, well clear of the end button and the bottom of the field.
    bool throwAt(const SnowfightGameController& game, Vec2 target) {
        const Vec2 from = game.throwPoint();
        const Vec2 way = target - from;
        if (way.y >= -1)
            return false;
        return tap(from + way * (300 / way.length()));
    }

    int frame = 0;
    std::map<int, int> lastShot; ///< By the enemy's serial, or the ball's negated.
};

} // namespace tobrik
