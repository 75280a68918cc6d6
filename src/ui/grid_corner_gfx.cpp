#include "ui/grid_corner_gfx.h"

namespace tobrik {

// Mind the top two: "NW" is the right-hand one.
GridCornerGfx::GridCornerGfx(const LayoutSettings& layout)
    : corners{
          {{layout.cornerSE, {1, 1}}, {layout.cornerSW, {0, 1}}, {layout.cornerNW, {1, 0}}, {layout.cornerNE, {}}}} {
    depth = -1000;
}

void GridCornerGfx::onDraw(Canvas& canvas) {
    for (const auto& [picture, side] : corners)
        canvas.draw(picture, (viewSize() - picture.size()) * side + picture.origin(), fadedStyle());
}

} // namespace tobrik
