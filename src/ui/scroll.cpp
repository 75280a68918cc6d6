#include "ui/scroll.h"

#include <algorithm>
#include <cmath>

namespace tobrik {

namespace {
/// The share of the area by which a list gives beyond an end.
constexpr double MaxOvershoot = 0.45;
/// Pixels a frame, for an overshoot as long as the area.
constexpr double SpringSpeed = 50;
/// A glide loses this fraction of its speed every frame, in whole pixels.
constexpr double FrictionDivisor = 10;

double approach(double value, double target, double step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}
} // namespace

Scroll::Scroll(double areaLength, double range, double position)
    : gridAreaLength(std::max(areaLength, 1.0)), swipeGridLength(std::max(range, 0.0)), swipeCursor(position),
      swipeRealPos(position), swipeVisiblePos(position) {}

void Scroll::setRange(double range) {
    swipeGridLength = std::max(range, 0.0);
    swipeCursor = limited(swipeCursor);
}

void Scroll::grab(double pointer) {
    swipeEvent = true;
    swipeMouseOriginY = swipeMouseBeginY = pointer;
    swipeFlow = 0;
}

void Scroll::dragTo(double pointer) {
    swipeFlow = pointer - swipeMouseBeginY;
    swipeMouseBeginY = pointer;
    const double next = swipeRealPos + swipeFlow;
    swipeCursor = limited(next);

    // Beyond an end the list trails the finger by a frame.
    const double swipeFixedResistPos = gridAreaLength * MaxOvershoot;
    const double overshoot = swipeRealPos - swipeCursor;
    if (next > swipeCursor)
        swipeVisiblePos = swipeCursor + std::round(std::min(overshoot, swipeFixedResistPos));
    else if (next < swipeCursor)
        swipeVisiblePos = swipeCursor + std::round(std::max(overshoot, -swipeFixedResistPos));
    else
        swipeVisiblePos = next;
    swipeRealPos = next;
}

bool Scroll::coast() {
    if (swipeRealPos != swipeCursor)
        springBack();
    else if (swipeFlow != 0)
        glide();
    else
        return false;
    return true;
}

Scroll::Thumb Scroll::thumb(double trackLength) const {
    if (swipeGridLength == 0)
        return {0, trackLength};
    const double length = trackLength * gridAreaLength / (gridAreaLength + swipeGridLength);
    return {-limited(swipeCursor) / swipeGridLength * (trackLength - length), length};
}

double Scroll::limited(double position) const {
    return std::clamp(position, -swipeGridLength, 0.0);
}

void Scroll::springBack() {
    // Never less than a pixel, or it would stall just short of its end.
    const double step = std::max(1.0, std::round(std::abs(swipeRealPos - swipeCursor) / gridAreaLength * SpringSpeed));
    swipeRealPos = swipeVisiblePos = approach(swipeVisiblePos, swipeCursor, step);
}

void Scroll::glide() {
    swipeRealPos = swipeVisiblePos = swipeCursor = limited(swipeRealPos + swipeFlow);
    swipeFlow = approach(swipeFlow, 0, std::ceil(std::abs(swipeFlow) / FrictionDivisor));
}

} // namespace tobrik
