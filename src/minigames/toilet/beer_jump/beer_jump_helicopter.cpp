/*
 * Flies a helicopter leftwards across the screen and pushes an airborne hero away from it, harder
 * as the score grows.
 */
#include "minigames/toilet/beer_jump/beer_jump_helicopter.h"

#include "minigames/toilet/beer_jump/beer_jump_game.h"

namespace tobrik {

void BeerJumpHelicopter::onCreate() {
    BeerJumpPlace(*this, "spr_BeerJumpHelicopter", BeerJumpDepth::Helicopter);
    moveTo({viewWidth() + width() / 2, FlightY});
}

void BeerJumpHelicopter::onStep() {
    if (BeerJumpHasEnded())
        return;
    x -= speedMove;
    if (x < -width() / 2) {
        destroy();
        return;
    }
    auto* hero = first<BeerJumpTobrik>();
    const auto* game = first<BeerJumpGameController>();
    // A crouching hero has velocity.y 0 and is left alone; in the air, score 100 gives 0.5 px a
    // frame.
    if (hero && game && hero->velocity.y != 0) {
        const double push = game->score() / 200.0;
        hero->x += hero->x < x ? -push : push;
    }
}

} // namespace tobrik
