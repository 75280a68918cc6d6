#pragma once

#include "core/prelude.h"

// The ways in which a player steers: by two buttons, by tilting the device and by swiping.
namespace tobrik {

/// Makes an area of the screen act as the left arrow key, and its mirror image as the right one.
void AddSideTouchKeys(const Rect& leftArea);
/// The same with the two lower quarters of the screen.
void AddSideTouchKeys();
/// Draws a button at a place on the left, and its mirror image on the right. `dimmed` names one to show at half
/// opacity.
void DrawSideButtons(Canvas& canvas, const Sprite& leftButton, Vec2 leftPosition, std::optional<Key> dimmed = {},
                     double scale = 1);

/// How far the device leans, from -1 (left) to 1 (right), whatever its make.
double SidewaysTilt();

enum class Direction { Left, Up, Right, Down };

/// One step that way on the screen.
Vec2 StepOf(Direction direction);
/// Where a finger has swiped, once it has gone further than the range on that axis. A diagonal counts as vertical.
std::optional<Direction> SwipeDirection(Vec2 from, Vec2 to, Vec2 range);

} // namespace tobrik
