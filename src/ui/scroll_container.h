#pragma once

#include "core/prelude.h"

namespace tobrik {

enum class Axis { Horizontal, Vertical };

/// What a button must know of the list that it scrolls in: a panel, the inventory or the wardrobe's row.
class ScrollContainer : public Instance {
public:
    explicit ScrollContainer(Axis axis = Axis::Vertical) : axis(axis) {}

    /// The coordinate of a point that scrolling changes.
    double along(Vec2 point) const { return axis == Axis::Vertical ? point.y : point.x; }

    const Axis axis;
    /// Where the list can be dragged and its elements pressed.
    Rect swipeGridArea;
    /// Set while an element's press is confirmed; the list then doesn't follow the finger.
    bool swipeElemPressed = false;
};

} // namespace tobrik
