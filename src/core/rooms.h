#pragma once

#include "core/prelude.h"

namespace tobrik {

// The rooms that the code names, by their place in the table of rooms. The mini-games' rooms follow, found by name.
inline constexpr RoomId rm_SplashScreen = 0;
inline constexpr RoomId rm_Loading = 1;
inline constexpr RoomId rm_RateUs = 2;
inline constexpr RoomId rm_Debug = 3;
inline constexpr RoomId rm_Game = 4;
inline constexpr RoomId rm_Character = 5;
inline constexpr RoomId rm_Wardrobe = 6;

/// Every change of room goes through here: the needs catch up and, with `flush`, a pending save and notification plan
/// are carried out first. Does nothing for a room that doesn't exist.
void RoomSwitch(RoomId room, bool flush = true);

/// Gives view 0 the display's proportions, at the room's width or else at its height.
void ComputeViewportDimensions(double displayWidth, double displayHeight, bool fitToHeight = false);

/// How every room begins: the view fits the display, nobody holds the focus and no panel is open.
void PrepareScreen();

/// Moves an element that was placed in the room's design coordinates, so that it is as far from the chosen edge or
/// centre of the view as it was from the room's. An axis without an anchor is left alone. `scaled` stretches that
/// distance as the view is stretched.
void ResolutionPosFix(Instance& element, std::optional<HAlign> horizontal, std::optional<VAlign> vertical,
                      bool scaled = false);

/// How far the flat's backdrop, and everyone drawn standing in it, is lifted on a display shorter than the room, so
/// that the floor and the feet stay above the buttons along the bottom edge. The backdrop is tall enough to still
/// cover the view; on taller displays nothing moves.
double FloorLift();

} // namespace tobrik
