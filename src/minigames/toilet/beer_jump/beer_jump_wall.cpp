/*
 * Puts the wall, the pavement and the wall's decorations in place by sprite and depth; a
 * decoration also picks a random frame and holds it.
 */
#include "minigames/toilet/beer_jump/beer_jump_wall.h"

namespace tobrik {

void BeerJumpAddFeature::onCreate() {
    BeerJumpPlace(*this, "spr_BeerJumpAddFeature", BeerJumpDepth::Decoration);
    setFrame(randomInt(0, 2));
    animationSpeed = 0;
}

void BeerJumpBottomStart::onCreate() {
    BeerJumpPlace(*this, "spr_BeerJumpBottomStart", BeerJumpDepth::StartBase);
}

void BeerJumpWall::onCreate() {
    BeerJumpPlace(*this, "spr_BeerJumpWall", BeerJumpDepth::Wall);
}

} // namespace tobrik
