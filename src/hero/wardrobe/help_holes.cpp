/*
 * Draws every wardrobe tab and then a white circle on every clothes row, sized by the row's
 * height.
 */
#include "hero/hero.h"
#include "hero/wardrobe/wardrobe_grid.h"
#include "hero/wardrobe/wardrobe_grid_tab.h"

namespace tobrik {

void DrawWardrobeHelpHoles(Canvas& canvas) {
    constexpr double RowHoleShare = 0.35;
    for (const WardrobeGridTab& tab : all<WardrobeGridTab>())
        tab.WardrobeGridTabDraw(canvas);
    canvas.colour = White;
    // A row at x 960 and y 200 that is 400 high gets a circle at (480, 400) with a radius of 140.
    for (const WardrobeGrid& grid : all<WardrobeGrid>())
        canvas.fillCircle({grid.x / 2, grid.y + grid.height() / 2}, std::round(RowHoleShare * grid.height()));
}

} // namespace tobrik
