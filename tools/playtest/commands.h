#pragma once

#include "harness/harness.h"

namespace playtest {

/// Carries out one line of input. A bad command throws `invalid_argument` and does nothing.
void runCommand(harness::Harness& game, const std::string& line);

} // namespace playtest
