#pragma once

#include "harness/harness.h"

namespace playtest {

/// The state of the game, as one line of JSON.
std::string describe(const harness::Harness& game);

std::string describeError(std::string_view message);

} // namespace playtest
