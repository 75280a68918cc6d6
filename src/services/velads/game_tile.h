#pragma once

#include "services/velads/settings.h"

namespace tobrik {

/// What the our-games panel shows of one game.
struct GameTile {
    int frame = 0; ///< Of the tile's picture; wraps round.
    std::string link;
    std::string description;
    Sprite logo;
    Sprite picture;
};

/// Draws a tile about a centre.
void velads_ourpanel_tilerender(Canvas& canvas, Vec2 centre, const GameTile& item, const OurGamesLook& look,
                                Orientation orientation);

} // namespace tobrik
