/*
 * Holds what the parts of the climb share: the end-of-run test, removal below the screen and the
 * drawing setup.
 */
#include "minigames/toilet/beer_jump/beer_jump_items.h"

#include "minigames/toilet/beer_jump/beer_jump_game.h"

namespace tobrik {

bool BeerJumpHasEnded() {
    // With no controller the run counts as ended.
    const auto* game = first<BeerJumpGameController>();
    return !game || game->hasEnded();
}

void BeerJumpItem::onOutsideRoom() {
    if (y > viewHeight() + 150)
        destroy();
}

void BeerJumpPlace(Instance& item, const Sprite& picture, double depth, Vec2 scale) {
    item.setSprite(picture);
    item.depth = depth;
    item.scale = scale;
}

} // namespace tobrik
