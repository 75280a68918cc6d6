#pragma once

#include <map>
#include <string>
#include <vector>

// Runs the benchmark's own probes, each in a process of its own.
namespace bench {

struct ChildReport {
    bool ok = false;
    std::map<std::string, double> figures; ///< What it printed, `name value` a line.
    std::string log;                       ///< Its standard error, for when it failed.
    double wallSeconds = 0;
    double cpuSeconds = 0;    ///< Of all its threads, user and system.
    double peakMegabytes = 0; ///< The most memory that it held at once.
    double startedAt = 0;     ///< On the steady clock, in nanoseconds.
};

/// Runs this program again with these arguments, waits for it and reads what it reported. With `stopAfter` above 0
/// the child is told to end after that many seconds, as closing its window would. `environment` is added to ours.
ChildReport RunChild(const std::vector<std::string>& arguments, double stopAfter = 0,
                     const std::map<std::string, std::string>& environment = {});

} // namespace bench
