#pragma once

#include "core/prelude.h"

// What the parts of the climb share: how near each is drawn, the columns, and the scrolling.
namespace tobrik {

/// How near each part of the climb is drawn: the smaller, the nearer.
namespace BeerJumpDepth {
inline constexpr double Hero = 5;
inline constexpr double Pot = 10;
inline constexpr double Helicopter = 12;
inline constexpr double JetShoes = 20;
inline constexpr double Poop = 22;
inline constexpr double Sill = 25;
inline constexpr double Window = 30;
inline constexpr double Curtain = 31;
inline constexpr double Woman = 32;
inline constexpr double StartBase = 35;
inline constexpr double Wall = 40;
inline constexpr double Decoration = 50;
} // namespace BeerJumpDepth

/// The width of one of the building's six columns.
inline double ColumnWidth() {
    return viewWidth() / 6;
}

/// Whether the hero has been hit or the run is over: then nothing but the hero's own fall and the view goes on.
bool BeerJumpHasEnded();

/// A part of the building, which scrolls down as the hero climbs. It goes once it lies well below the screen.
class BeerJumpItem : public Instance {
protected:
    void onOutsideRoom() override;
};

/// Gives a part of a row its picture, depth and size: the rows say where each part stands, not how deep.
void BeerJumpPlace(Instance& item, const Sprite& picture, double depth, Vec2 scale = {1, 1});

} // namespace tobrik
