#pragma once

#include "minigames/toilet/beer_jump/beer_jump_items.h"

// The wall and the pavement behind and below the sills.
namespace tobrik {

/// Graffiti, cracks and such on the wall, behind everything else.
class BeerJumpAddFeature : public BeerJumpItem {
    void onCreate() override;
};

/// The pavement that the hero starts on.
class BeerJumpBottomStart : public BeerJumpItem {
    void onCreate() override;
    void onOutsideRoom() override { destroy(); }
};

/// The ground floor of the block, above the pavement.
class BeerJumpWall : public BeerJumpItem {
    void onCreate() override;
};

} // namespace tobrik
