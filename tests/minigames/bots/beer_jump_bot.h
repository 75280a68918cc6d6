#pragma once

#include "minigames/bot.h"
#include "minigames/toilet/beer_jump/beer_jump_game.h"
#include "minigames/toilet/beer_jump/beer_jump_sills.h"
#include "minigames/toilet/beer_jump/beer_jump_windows.h"

#include <deque>
#include <numeric>

namespace tobrik {

/// Touches once to start, then picks a sill of the row above and leans the phone to fly over it, allowing for the
/// lean that it has already decided and that hasn't yet reached the hero. It keeps out from under the women.
class BeerJumpBot : public Bot {
    void think() override {
        const auto* game = first<BeerJumpGameController>();
        const BeerJumpTobrik* hero = game ? game->tobrikIns.get() : nullptr;
        if (!hero)
            return;
        if (!game->isGameRunning && !game->gameEnd) {
            tap({viewWidth() / 2, viewHeight() * 0.75});
            return;
        }
        const double predicted = hero->x + sumPending() * game->horizontalSpeed;
        // Half off the screen he has yet to come round at the other side, so he is kept going.
        const double offScreen = predicted < 0 ? -1 : predicted > viewWidth() ? 1 : 0;
        const double distance = offScreen != 0 ? offScreen * 100 : wrap(chooseTarget(*hero, predicted) - predicted);
        const double lean = hero->isJump ? 0 : std::clamp(distance / game->horizontalSpeed / 6, -0.6, 0.6);
        decide(lean);
    }

    void decide(double amount) {
        pending.push_back(amount);
        if (pending.size() > ReactionFrames)
            pending.pop_front();
        lean(amount);
    }

    double sumPending() const { return std::accumulate(pending.begin(), pending.end(), 0.0); }

    static double wrap(double distance) {
        const double width = viewWidth();
        while (distance > width / 2)
            distance -= width;
        while (distance < -width / 2)
            distance += width;
        return distance;
    }

    /// The middle of the best sill of the next row, or where he is if there is none.
    static double chooseTarget(const BeerJumpTobrik& hero, double from) {
        // On the way down it is the first row below him; on the way up, as a rule, the row above the last.
        int row = hero.previousSill + 1;
        if (hero.velocity.y > 0)
            for (const BeerJumpSill& sill : all<BeerJumpSill>())
                if (sill.y > hero.y - 5 && sill.position > hero.previousSill)
                    row = std::max(row, sill.position);
        double best = from;
        double bestCost = 1e9;
        for (const BeerJumpSill& sill : all<BeerJumpSill>()) {
            if (sill.position != row)
                continue;
            const double middle = sill.x + sill.width() / 2;
            double cost = std::abs(wrap(middle - from));
            for (const BeerJumpBaba& woman : all<BeerJumpBaba>())
                if (woman.y < hero.y && std::abs(wrap(woman.x - middle)) < 50)
                    cost += 400;
            for (const BeerJumpShit& poop : all<BeerJumpShit>())
                if (std::abs(poop.y - sill.y) < 1 && std::abs(wrap(poop.x - middle)) < 130)
                    cost += 300;
            if (const auto* moving = dynamic_cast<const BeerJumpSillMove*>(&sill))
                cost += 60 * (moving->acceleration > 2);
            if (cost < bestCost)
                bestCost = cost, best = middle;
        }
        return best;
    }

    std::deque<double> pending;
};

} // namespace tobrik
