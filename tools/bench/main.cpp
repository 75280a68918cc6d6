// Measures the game against its budgets: every room and game beside a bare window, measured in the same run. See
// docs/bench.md.

#include "bench/children.h"
#include "bench/probes.h"
#include "bench/subjects.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

using namespace bench;

constexpr std::string_view Usage = "usage: tobrik-bench [ROOM|GAME...]\n"
                                   "With names, only those rows are measured, beside the bare window.\n";

// The budgets.
constexpr double LogicMilliseconds = 0.1;
// A multiple of the bare window's frame time, so it moves with the speed of the machine, unlike
// the limits in milliseconds.
constexpr double FrameTimesBare = 4;
constexpr double LongestMilliseconds = 16;
constexpr double ChangeMilliseconds = 100;
constexpr double StartTimesBare = 1.5;
constexpr double MemoryAboveBare = 64;
/// What "flat" and "the same" allow for the noise of a shared machine.
constexpr double FlatMegabytes = 4;
// The two work together: if ten minutes take 2 ms to catch up, ten years may take 2 * 1.25 + 0.5 =
// 3 ms. The fixed part matters when both times are close to 0.
constexpr double SameShare = 1.25;
constexpr double SameMilliseconds = 0.5;
/// A process that never slept would be busy for all of the time that it ran.
constexpr double SleepingShare = 0.9;

constexpr int StartRuns = 3;
constexpr int CatchUpRuns = 3;
constexpr int RoomChanges = 200;
constexpr double DesktopSeconds = 4;
constexpr long long TenMinutes = 10 * 60;
// Leap days are left out, which makes 315360000 seconds.
constexpr long long TenYears = 10LL * 365 * 24 * 60 * 60;

std::string verdict(bool within) {
    return within ? "ok" : "OVER";
}

std::string cell(double value, double budget, int decimals = 2) {
    // The unrounded value is compared, so 16.004 against 16 prints as "16.00 OVER". A value equal
    // to its budget is within it. The verdict is padded to four characters to keep the columns
    // straight.
    return fmt::format("{:.{}f} {:<4}", value, decimals, verdict(value <= budget));
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    // The list must not be empty. With an even count, as when one run of three has failed, this is
    // the upper of the middle two.
    return values[values.size() / 2];
}

/// Runs a probe and gives its report, or says why it failed and gives nothing.
std::optional<ChildReport> probe(const std::vector<std::string>& arguments, double stopAfter = 0,
                                 const std::map<std::string, std::string>& environment = {}) {
    // This first word sends the child's main into probeMain instead of the measuring.
    std::vector<std::string> words = {"--probe"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    ChildReport report = RunChild(words, stopAfter, environment);
    // A child that was told to stop may end by the signal and so count as failed. With stopAfter
    // above 0 there is therefore always a report, which printSleep relies on.
    if (report.ok || stopAfter > 0)
        return report;
    // Keeps the last 600 bytes; the minimum stops the subtraction from wrapping when the log is
    // shorter.
    std::string said = report.log.substr(report.log.size() - std::min<std::size_t>(report.log.size(), 600));
    fmt::print(stderr, "The probe '{}' failed. Its last words:\n{}\n", fmt::join(arguments, " "), said);
    return std::nullopt;
}

void printRooms(const std::vector<Subject>& subjects) {
    // The bare window comes first because the memory budget is built on it: 90 MB bare allows each
    // room 154. Without it there is no table.
    std::optional<ChildReport> bare = probe({"subject", "bare window"});
    if (!bare)
        return;
    // at throws if a figure is missing, so these names must match what the probes print.
    const auto figure = [](const ChildReport& report, const char* name) { return report.figures.at(name); };
    const double memoryBudget = bare->peakMegabytes + MemoryAboveBare;

    fmt::print("{:<18} {:>10} {:>9} {:>9} {:>11} {:>11} {:>11} {:>11}  {}\n", "", "logic ms", "longest", "frame ms",
               "x bare", "longest ms", "change ms", "memory MB", "scrolled");
    fmt::print("{:<18} {:>10.3f} {:>9} {:>9} {:>11.1f} {:>11.0f} {:>11.0f} {:>11.0f}\n", "budget", LogicMilliseconds,
               "", "", FrameTimesBare, LongestMilliseconds, ChangeMilliseconds, memoryBudget);
    fmt::print("{:<18} {:>10.3f} {:>9.2f} {:>9.2f} {:>11.1f} {:>11.2f} {:>11.2f} {:>11.0f}\n", "bare window",
               figure(*bare, "logic"), figure(*bare, "longest-logic"), figure(*bare, "frame"), 1.0,
               figure(*bare, "longest"), figure(*bare, "change"), bare->peakMegabytes);

    for (const Subject& subject : subjects) {
        if (subject.way == Subject::Way::Bare)
            continue;
        // Shows the rows finished so far while the next probe runs, and keeps them ahead of
        // anything that it reports on standard error.
        std::fflush(stdout);
        const std::optional<ChildReport> report = probe({"subject", subject.name});
        // A failed probe costs only its own row.
        if (!report) {
            fmt::print("{:<18} could not be measured\n", subject.name);
            continue;
        }
        // The ratio uses the bare-frame figure from the same report, not the bare window's row
        // above: a frame of 2.4 ms against 0.8 gives 3.0. The two columns without a verdict have
        // no budget.
        fmt::print(
            "{:<18} {:>10} {:>9.2f} {:>9.2f} {:>11} {:>11} {:>11} {:>11}  {}\n", subject.name,
            cell(figure(*report, "logic"), LogicMilliseconds, 3), figure(*report, "longest-logic"),
            figure(*report, "frame"), cell(figure(*report, "frame") / figure(*report, "bare-frame"), FrameTimesBare, 1),
            cell(figure(*report, "longest"), LongestMilliseconds), cell(figure(*report, "change"), ChangeMilliseconds),
            cell(report->peakMegabytes, memoryBudget, 0), figure(*report, "scrolls") > 0 ? "yes" : "-");
    }
}

void printStart() {
    std::map<bool, std::vector<double>> times;
    // Bare and game take turns, so a change in the machine's load touches both. first-frame and
    // startedAt are both nanoseconds on the steady clock, which parent and child share, so
    // dividing by 1e6 gives milliseconds.
    for (int run = 0; run < StartRuns; ++run)
        for (bool bare : {true, false})
            if (const auto report = probe({"start", bare ? "bare" : "game"}))
                times[bare].push_back((report->figures.at("first-frame") - report->startedAt) / 1e6);
    // Failed runs are simply missing from the lists, and median needs at least one value in each.
    if (times[true].empty() || times[false].empty())
        return;
    const double bare = median(times[true]), game = median(times[false]);
    fmt::print("{:<34} bare {:>7.0f} ms   game {:>7.0f} ms   budget {:>7.0f} ms   {}\n", "start to first frame", bare,
               game, StartTimesBare * bare, verdict(game <= StartTimesBare * bare));
}

void printRoomChanges() {
    const auto report = probe({"changes", std::to_string(RoomChanges)});
    if (!report)
        return;
    // Only the growth between the two readings is judged, not the total: 210 MB and then 213 is
    // within the 4 allowed, and shrinking always passes.
    const double early = report->figures.at("early") / 1024, late = report->figures.at("late") / 1024;
    fmt::print("{:<34} after {:.0f}: {:.0f} MB   after {:.0f}: {:.0f} MB   grew {:+.1f} MB   {}\n",
               "memory over room changes", report->figures.at("early-changes"), early, report->figures.at("changes"),
               late, late - early, verdict(late - early <= FlatMegabytes));
}

void printCatchUp() {
    // The key is the time away in seconds, which is also what the probe is given.
    std::map<long long, std::vector<double>> times;
    for (int run = 0; run < CatchUpRuns; ++run)
        for (long long away : {TenMinutes, TenYears})
            if (const auto report = probe({"catch-up", std::to_string(away)}))
                times[away].push_back(report->figures.at("catch-up"));
    if (times[TenMinutes].empty() || times[TenYears].empty())
        return;
    // The short absence is the yardstick for the long one, so the check is whether the cost
    // depends on the time away, not how high it is.
    const double minutes = median(times[TenMinutes]), years = median(times[TenYears]);
    fmt::print("{:<34} 10 minutes {:.2f} ms   10 years {:.2f} ms   {}\n", "catching up, return and a second", minutes,
               years, verdict(years <= minutes * SameShare + SameMilliseconds));
}

void printSleep() {
    // The game's working folder, in place of the player's.
    std::string folder = std::filesystem::temp_directory_path() / "tobrik-bench-XXXXXX";
    // mkdtemp puts the real name in place of the Xs, so folder is the path from here on.
    if (!mkdtemp(folder.data()))
        return;
    std::vector<std::string> parts;
    bool within = true;
    for (bool bare : {true, false}) {
        // The offscreen driver keeps the run from opening a window, and both runs share the
        // temporary folder for their data.
        const auto report = probe({"desktop", bare ? "bare" : "game"}, DesktopSeconds,
                                  {{"SDL_VIDEODRIVER", "offscreen"}, {"XDG_DATA_HOME", folder}});
        // The processor time covers all threads, so the share can pass 100%. 3.8 busy seconds in 4
        // give 0.95, which is over. Without a wall time the share counts as 1, which fails the
        // check instead of dividing by zero.
        const double share = report->wallSeconds > 0 ? report->cpuSeconds / report->wallSeconds : 1;
        within = within && share < SleepingShare;
        parts.push_back(fmt::format("{} busy {:.0f}% of the time", bare ? "bare" : "game", 100 * share));
    }
    // Removed only after the loop, as the second run uses the folder too.
    std::filesystem::remove_all(folder);
    fmt::print("{:<34} {}   {}\n", "between frames, the process sleeps", fmt::join(parts, "   "),
               within ? "ok" : "OVER");
}

int probeMain(const std::vector<std::string>& words) {
    // at throws when a word is missing, and main turns that into a message and a failure, as it
    // does for a number that can't be read.
    const std::string& kind = words.at(0);
    const std::string& value = words.at(1);
    if (kind == "subject")
        return ProbeSubject(value);
    if (kind == "start")
        return ProbeStart(value == "bare");
    if (kind == "changes")
        return ProbeRoomChanges(std::stoi(value));
    if (kind == "catch-up")
        return ProbeCatchUp(std::stoll(value));
    if (kind == "desktop")
        return RunDesktop(value == "bare");
    throw std::invalid_argument("no probe called " + kind);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        // This comes before the check for a leading dash, which would answer --probe with the
        // usage text. An error printed below lands in the log that the parent keeps, and the exit
        // code marks the report as failed.
        if (!words.empty() && words[0] == "--probe")
            return probeMain({words.begin() + 1, words.end()});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }

    std::vector<Subject> subjects = AllSubjects();
    if (!words.empty()) {
        if (words[0].starts_with("-")) {
            fmt::print(stderr, "{}", Usage);
            return EXIT_FAILURE;
        }
        std::erase_if(subjects, [&](const Subject& subject) { return std::ranges::count(words, subject.name) == 0; });
        // The counts agree only if each word matched a subject of its own, so a name given twice
        // is refused as well as an unknown one.
        if (subjects.size() != words.size()) {
            fmt::print(stderr, "Not every name is that of a room or game.\n{}", Usage);
            return EXIT_FAILURE;
        }
    }

    std::string load;
    // If the file can't be read, load stays empty and the line is printed without it.
    std::getline(std::ifstream("/proc/loadavg"), load);
    fmt::print("Frames of {:.0f} x {:.0f}, drawn with OpenGL off screen; {} frames of play a row. Load: {}\n\n",
               WindowWidth, WindowHeight, MeasuredFrames, load);
    printRooms(subjects);
    // The checks on the whole program run only when no names are given.
    if (words.empty()) {
        fmt::print("\n");
        printStart();
        printRoomChanges();
        printCatchUp();
        printSleep();
    }
    // A row marked OVER doesn't change the exit code, so a script has to read the table.
    return EXIT_SUCCESS;
}
