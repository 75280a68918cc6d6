/*
 * Draws the mini-games' bars by mapping values from 0 to 100 onto pixels, and slows a pushed
 * pointer. Each bar starts with its frame, and the fills and any pointer are laid over it in turn,
 * so the order of the calls matters. Nothing is kept here between calls: the game passes in the
 * zone, the pointer or the share each time it draws.
 */
#include "minigames/gauge.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr double SideMargin = 50;
constexpr double PointerOverlap = 10; ///< How far the pointer's tip reaches into the bar.
constexpr Colour Ink = rgb(0x2B1D3A);
constexpr Colour Cream = rgb(0xFFF8EC);

// Values beyond 0 to 100 stick to the ends. `start` may be the larger end, as in the vertical
// gauge: from 900 to 100, a value of 25 gives 700.
double along(double start, double end, double value) {
    return std::lerp(start, end, std::clamp(value / 100, 0.0, 1.0));
}

} // namespace

// A speed of 10 moves the pointer by 10, 8, 6.4 and so on, about 48.6 over 16 calls, until the
// cutoff ends the ever smaller steps. The position isn't held within the gauge here; only the
// drawing clamps it.
void PushedPointer::coast() {
    constexpr double Friction = 0.8;
    constexpr double RestingSpeed = 0.3;
    position += speed;
    speed *= Friction;
    if (std::abs(speed) < RestingSpeed)
        speed = 0;
}

void DrawGaugeFrame(Canvas& canvas, const Rect& bar) {
    // The widest goes first, as each covers the middle of the one before. What stays visible is 5
    // of ink, 7 of cream and 4 of ink.
    for (const auto& [colour, rim] : {std::pair{Ink, 16.0}, {Cream, 11.0}, {Ink, 4.0}}) {
        canvas.colour = colour;
        canvas.fillRoundRect(Rect::around(bar.centre(), bar.size() + uniform(2 * rim)), rim + 2);
    }
}

void DrawHorizontalGauge(Canvas& canvas, double top, GaugeZone zone, std::optional<double> pointer) {
    const Sprite red = "spr_HFillBarRedMini";
    const Rect bar = {SideMargin, top, viewWidth() - SideMargin, top + red.height()};
    const auto xOf = [&bar](double value) { return along(bar.left, bar.right, value); };

    DrawGaugeFrame(canvas, bar);
    canvas.drawStretched(red, bar);
    // An empty or reversed zone leaves the bar all red.
    if (zone.from < zone.to)
        canvas.drawStretched("spr_HFillBarGreenMini", {xOf(zone.from), bar.top, xOf(zone.to), bar.bottom});
    if (pointer)
        canvas.draw("spr_HIndicatorMini", {xOf(*pointer), bar.bottom - PointerOverlap});
}

double HorizontalGaugeBottom(double top) {
    const Sprite pointer = "spr_HIndicatorMini";
    // This repeats the pointer's placement in `DrawHorizontalGauge`, so the two must change
    // together.
    return top + Sprite("spr_HFillBarRedMini").height() - PointerOverlap + pointer.height() - pointer.origin().y;
}

void DrawVerticalGauge(Canvas& canvas, const Rect& bar, GaugeZone zone, double pointer, Side pointerSide) {
    // The bottom is the start because y grows downward while the gauge reads upward.
    const auto yOf = [&bar](double value) { return along(bar.bottom, bar.top, value); };

    DrawGaugeFrame(canvas, bar);
    canvas.drawStretched("spr_VFillBarRedMini", bar);
    if (zone.from < zone.to)
        canvas.drawStretched("spr_VFillBarGreenMini", {bar.left, yOf(zone.to), bar.right, yOf(zone.from)});
    if (pointerSide == Side::Left)
        canvas.draw("spr_VIndicatorMini", {bar.left + PointerOverlap, yOf(pointer)});
    else
        canvas.draw("spr_VIndicatorMini", {bar.right - PointerOverlap, yOf(pointer)}, {.scale = {-1, 1}});
}

void DrawTimeBar(Canvas& canvas, Vec2 topLeft, double share) {
    const Sprite empty = "spr_HEmptyBarMini";
    DrawGaugeFrame(canvas, Rect::at(topLeft, empty.size()));
    canvas.draw(empty, topLeft);
    // The green is cropped, not squeezed; `along` wants percent, so a share of 0.25 shows the left
    // quarter.
    canvas.drawPart("spr_HFillBarGreenMini", {0, 0, along(0, empty.width(), 100 * share), empty.height()}, topLeft);
}

} // namespace tobrik
