#pragma once

#include "engine/rooms.h"

#include <vector>

namespace tobrik {

/// Every room of the game, in the order of the numbers in core/rooms.h.
std::vector<engine::Room> Rooms();

} // namespace tobrik
