#pragma once

#include <string_view>

// The maze's music and sounds.
namespace tobrik {

inline constexpr std::string_view MazeMusic = "snd_TobrikManMusic";
/// Starts with the first swipe, and stops while the ghosts are frightened.
inline constexpr std::string_view BassLoop = "snd_TobrikManBass";
/// Gym track 6, while the ghosts are frightened.
inline constexpr std::string_view EnergiserMusic = "snd_Gym_6";
inline constexpr std::string_view DotSound = "snd_TobrikManDot";
inline constexpr std::string_view CalmingSound = "snd_TobrikManCalm";
inline constexpr std::string_view MapClearedSound = "snd_TobrikManCleared";
inline constexpr std::string_view CaughtJingle = "snd_MiniEnd_2";
inline constexpr std::string_view EnergiserSound = "snd_Drink";
inline constexpr std::string_view GhostEatenSound = "snd_Eat";

} // namespace tobrik
