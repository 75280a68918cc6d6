// Lets the monkey loose on the game. See docs/playtest.md.

#include "monkey/monkey.h"
#include "playtest/words.h"

#include <csignal>
#include <cstring>
#include <iostream>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using engine::DeviceKind;
using monkey::Start;
using playtest::Words;

constexpr std::string_view Usage = "usage: tobrik-monkey [--seed N] [--frames N] [--start baby|adult]\n"
                                   "                     [--device desktop|android|ios] [--trace]\n";

// Options may come in any order, and a repeated one overrides the earlier. A bad option throws,
// which main turns into the usage text.
monkey::Settings parseArguments(Words words) {
    monkey::Settings settings;
    while (!words.atEnd()) {
        const std::string& name = words.word();
        // The upper bound 1e19 is below the 1.8e19 or so that 64 unsigned bits can hold, so the
        // cast stays in range.
        if (name == "--seed")
            settings.seed = static_cast<std::uint64_t>(words.number(0, 1e19));
        else if (name == "--frames")
            settings.frames = static_cast<std::int64_t>(words.number(1, 1e12));
        else if (name == "--start")
            settings.start = words.oneOf<Start>({{"baby", Start::Baby}, {"adult", Start::Adult}});
        else if (name == "--device")
            settings.device = words.oneOf<DeviceKind>(
                {{"desktop", DeviceKind::Desktop}, {"android", DeviceKind::Android}, {"ios", DeviceKind::IOS}});
        else if (name == "--trace")
            settings.trace = true;
        else
            throw std::invalid_argument("unknown option '" + name + "'");
    }
    return settings;
}

/// Names the action that crashed, so that the run can be repeated up to it.
void tellWhereItDied() {
    // Runs inside signal handlers, where the interrupted code may hold the heap's or a stream's
    // lock. So it uses bare writes and a fixed buffer, and ignores their results, as nothing could
    // be done about a failure.
    constexpr std::string_view Lead = "tobrik-monkey: died at ";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, Lead.data(), Lead.size());
    const char* action = monkey::currentAction();
    [[maybe_unused]] const auto more = write(STDERR_FILENO, action, std::strlen(action));
    [[maybe_unused]] const auto end = write(STDERR_FILENO, "\n", 1);
}

void onSignal(int number) {
    tellWhereItDied();
    // With the default action back, the raised signal ends the process with the status of the real
    // crash instead of coming back here.
    std::signal(number, SIG_DFL);
    std::raise(number);
}

void watchForCrashes() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer can end the process by itself, without passing through the handlers below, so
    // it is given the same function.
    __sanitizer_set_death_callback(tellWhereItDied);
#endif
    for (int number : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(number, onSignal);
}

// The summary is for every finished run; the failure, the command that repeats it and the recent
// history follow only when it failed.
void print(const monkey::Settings& settings, const monkey::Report& report) {
    std::cout << "tobrik-monkey: " << report.actions << " actions in " << report.frames << " frames, "
              << report.tripsHome << " trips home\nrooms:";
    for (const std::string& room : report.rooms)
        std::cout << ' ' << room;
    std::cout << "\npanels:";
    for (const std::string& panel : report.panels)
        std::cout << ' ' << panel;
    std::cout << '\n';
    if (report.passed())
        return;
    std::cout << "FAILED: " << report.failure << "\nrepeat: " << monkey::repeatCommand(settings) << "\nlast actions:\n";
    for (const std::string& action : report.lastActions)
        std::cout << "  " << action << '\n';
    std::cout << "last log lines:\n";
    for (const std::string& line : report.lastLog)
        std::cout << "  " << line << '\n';
}

} // namespace

// Exits with 0 for a run that passed, 1 for one that failed and 2 for bad arguments. Arguments are
// parsed before the handlers are set, so a usage error leaves no trace of an action.
int main(int argc, char** argv) {
    try {
        const monkey::Settings settings = parseArguments(Words({argv + 1, argv + argc}));
        watchForCrashes();
        const monkey::Report report = monkey::run(settings);
        print(settings, report);
        return report.passed() ? 0 : 1;
    } catch (const std::invalid_argument& error) {
        std::cerr << "tobrik-monkey: " << error.what() << '\n' << Usage;
        return 2;
    }
}
