#pragma once

#include "engine/runtime.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// A player who does anything at all, as a seed decides: taps and drags, mostly on what can be pressed, keys, the
// tilt, the background, the clock set forward and back, and the game closed and opened again. After every action the
// profile must hold values within their ranges and nothing may be missing, and now and then the way home must be
// open. The same settings play the same run.
namespace monkey {

enum class Start { Baby, Adult };

struct Settings {
    std::uint64_t seed = 1;
    std::int64_t frames = 10'000;
    Start start = Start::Baby;
    engine::DeviceKind device = engine::DeviceKind::Desktop;
    bool trace = false; ///< Whether every action is written to standard error as it is done.
};

struct Report {
    std::string failure; ///< Empty if nothing went wrong.
    int actions = 0;
    std::int64_t frames = 0;
    int tripsHome = 0;
    std::set<std::string> rooms;
    std::set<std::string> panels;
    std::vector<std::string> lastActions; ///< The newest last.
    std::vector<std::string> lastLog;

    bool passed() const { return failure.empty(); }
};

Report run(const Settings& settings);

/// The command line that plays the run again, with every action written out.
std::string repeatCommand(const Settings& settings);

/// The action in hand, for a crash to name. It stays valid while the run goes on.
const char* currentAction();

} // namespace monkey
