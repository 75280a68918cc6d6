/*
 * Draws one game's tile in layers, from the background up to the text, with its parts placed by
 * one of two layout tables that the orientation picks. It keeps nothing between calls, but the
 * canvas is left with the font, alignment and colour set here.
 */
#include "services/velads/game_tile.h"

namespace tobrik {

namespace {

/// Measured from the tile's centre, in shares of its size.
struct TileLayout {
    Vec2 logo;
    Vec2 picture;
    Vec2 store;
    Vec2 description;
    double descriptionWidth;
};

constexpr TileLayout PortraitLayout = {{0.15, -0.22}, {-0.31, 0}, {0.15, 0.38}, {0.15, 0.17}, 0.65};
constexpr TileLayout LandscapeLayout = {{0, -0.08}, {0, -0.35}, {0, 0.4}, {0, 0.2}, 0.8};
constexpr Vec2 ShadowOffset = {1, 1};
constexpr Vec2 HalfSize = uniform(0.5);

} // namespace

void velads_ourpanel_tilerender(Canvas& canvas, Vec2 centre, const GameTile& item, const OurGamesLook& look,
                                Orientation orientation) {
    const TileLayout& layout = orientation == Orientation::Portrait ? PortraitLayout : LandscapeLayout;
    // On a tile of 200 by 100, the portrait logo's share {0.15, -0.22} lands 30 to the right of
    // the centre and 22 above it.
    const auto at = [&](Vec2 share) { return centre + share * look.tile.size(); };

    canvas.draw(look.tile, centre, {.frame = item.frame});
    // The shadow goes down first, so the logo covers all but its offset edge.
    canvas.draw(item.logo, at(layout.logo) + ShadowOffset, {.scale = HalfSize, .tint = Black});
    canvas.draw(item.logo, at(layout.logo), {.scale = HalfSize});
    canvas.draw(item.picture, at(layout.picture), {.scale = HalfSize});
    canvas.draw(look.store, at(layout.store), {.scale = HalfSize});

    const engine::TextFlow flow{.wrapWidth = layout.descriptionWidth * look.tile.width()};
    canvas.font = look.font;
    canvas.alignCentre();
    canvas.colour = Black;
    canvas.text(at(layout.description) + ShadowOffset, item.description, flow);
    canvas.colour = White;
    canvas.text(at(layout.description), item.description, flow);
}

} // namespace tobrik
