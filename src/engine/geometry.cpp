/*
 * Works out the upright box of a scaled, turned and moved rectangle, and the box around two
 * rectangles.
 */
#include "engine/geometry.h"

namespace engine {

Rect placed(const Rect& rect, Vec2 position, Vec2 scale, double angle) {
    Vec2 centre = rect.centre() * scale;
    // A negative scale mirrors the rectangle, so the size is taken without its sign.
    Vec2 size{std::abs(rect.width() * scale.x), std::abs(rect.height() * scale.y)};
    if (angle != 0) {
        const double cos = std::abs(std::cos(radians(angle)));
        const double sin = std::abs(std::sin(radians(angle)));
        centre = rotated(centre, angle);
        // A 4 by 2 box turned by 90 degrees becomes 2 by 4.
        size = {size.x * cos + size.y * sin, size.x * sin + size.y * cos};
    }
    return Rect::around(position + centre, size);
}

Rect united(const Rect& one, const Rect& other) {
    return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
            std::max(one.bottom, other.bottom)};
}

} // namespace engine
