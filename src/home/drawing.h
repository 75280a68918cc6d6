#pragma once

#include "core/prelude.h"

// Small helpers for the home screen's controls.
namespace tobrik {

inline constexpr Colour Orange = rgb(255, 160, 64);

/// The share of a transition that one frame covers: all of it, if it is to take no time.
inline double FadeStep(double frames) {
    return frames > 0 ? 1 / frames : 1;
}

inline DrawStyle WithFrame(DrawStyle style, int frame) {
    style.frame = frame;
    return style;
}

/// Draws the lowest `share` of a picture in its place, like liquid in a glass.
void DrawFilledTo(Canvas& canvas, const Sprite& liquid, Vec2 position, double share, const DrawStyle& style);

/// Draws a picture whose origin is its top left corner with its middle at the position.
void DrawCentred(Canvas& canvas, const Sprite& picture, Vec2 position, const DrawStyle& style);

} // namespace tobrik
