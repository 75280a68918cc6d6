#pragma once

#include "engine/rooms.h"

namespace engine::sdl {

/// Runs a game in a window until that is closed or the process is told to end, and gives the exit code. The title also
/// names the game's working folder.
int runDesktop(const std::string& title, Vec2 windowSize, std::vector<Room> rooms);

} // namespace engine::sdl
