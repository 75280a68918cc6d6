/*
 * Turns touches, tilt and swipes into the keys and directions that games steer by, working out the
 * right-hand side by mirroring the left.
 */
#include "minigames/steering.h"

namespace tobrik {

void AddSideTouchKeys(const Rect& leftArea) {
    // Edges count as inside, so two areas that meet in the middle are parted by a hair.
    const double innerEdge = std::nextafter(viewWidth() - leftArea.right, viewWidth());
    input().addTouchKey(leftArea, Key::Left);
    input().addTouchKey({innerEdge, leftArea.top, viewWidth() - leftArea.left, leftArea.bottom}, Key::Right);
}

void AddSideTouchKeys() {
    // On a screen 720 wide the left area spans 0 to 360 and the right one begins just past 360.
    AddSideTouchKeys(Rect::at({0, viewCentre().y}, viewSize() / 2));
}

void DrawSideButtons(Canvas& canvas, const Sprite& leftButton, Vec2 leftPosition, std::optional<Key> dimmed,
                     double scale) {
    canvas.draw(leftButton, leftPosition, {.scale = uniform(scale), .alpha = dimmed == Key::Left ? 0.5 : 1});
    canvas.draw(leftButton, {viewWidth() - leftPosition.x, leftPosition.y},
                {.scale = {-scale, scale}, .alpha = dimmed == Key::Right ? 0.5 : 1});
}

double SidewaysTilt() {
    return engine::device() == engine::DeviceKind::IOS ? input().tilt() : -input().tilt();
}

Vec2 StepOf(Direction direction) {
    // The order follows Direction, whose value is the index, and y grows downwards.
    constexpr Vec2 Steps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    return Steps[static_cast<int>(direction)];
}

std::optional<Direction> SwipeDirection(Vec2 from, Vec2 to, Vec2 range) {
    const Vec2 swipe = to - from;
    const bool isHorizontal = std::abs(swipe.x) > std::abs(swipe.y);
    // The whole length is measured, not the part along the axis: with a range of 45, a swipe of 30
    // across and 40 down has length 50 and counts as Down.
    if (swipe.length() <= (isHorizontal ? range.x : range.y))
        return std::nullopt;
    if (isHorizontal)
        return swipe.x > 0 ? Direction::Right : Direction::Left;
    return swipe.y > 0 ? Direction::Down : Direction::Up;
}

} // namespace tobrik
