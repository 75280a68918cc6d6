#pragma once

#include "core/prelude.h"

// The red bar with a green zone and a pointer. It reads 0 at its left or bottom end and 100 at the other.
namespace tobrik {

struct GaugeZone {
    double from = 0;
    double to = 100;
};

/// A pointer that taps push along, and that then coasts to a halt.
struct PushedPointer {
    double position = 0;
    double speed = 0;

    void coast();
};

enum class Side { Left, Right };

/// Across the view, 50 from either edge, with the pointer beneath it.
void DrawHorizontalGauge(Canvas& canvas, double top, GaugeZone zone, std::optional<double> pointer);
/// How far down that gauge reaches, its pointer's tip included.
double HorizontalGaugeBottom(double top);
void DrawVerticalGauge(Canvas& canvas, const Rect& bar, GaugeZone zone, double pointer, Side pointerSide);
/// A bar that is green for the given share of its length, from the left.
void DrawTimeBar(Canvas& canvas, Vec2 topLeft, double share);
/// The rim of these bars, for a game that draws one of its own over it.
void DrawGaugeFrame(Canvas& canvas, const Rect& bar);

} // namespace tobrik
