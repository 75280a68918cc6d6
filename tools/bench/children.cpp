/*
 * Starts this same program as a child, with its standard output on a pipe and its standard error
 * in a temporary file. The parent reads the pipe to its end, then collects the exit status and
 * resource usage, and last parses the output into figures.
 */
#include "bench/children.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

double secondsOf(const timeval& time) {
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

std::string readAll(int descriptor) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(descriptor, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(got));
    return text;
}

} // namespace

ChildReport RunChild(const std::vector<std::string>& arguments, double stopAfter,
                     const std::map<std::string, std::string>& environment) {
    ChildReport report;
    int output[2];
    std::string logName = std::filesystem::temp_directory_path() / "tobrik-bench-XXXXXX";
    const int log = mkstemp(logName.data());
    if (log < 0 || pipe(output) != 0)
        return report;
    // The file has no name from here on but lasts until its descriptors are closed, so nothing is
    // left behind.
    unlink(logName.c_str());

    std::vector<char*> argv;
    std::string self = "/proc/self/exe";
    argv.push_back(self.data());
    std::vector<std::string> words = arguments;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    report.startedAt = double(start.time_since_epoch().count());
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        close(output[0]);
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit leaves the output buffers copied from the parent
        // unflushed.
        _exit(127);
    }
    // While the parent held this end open, readAll would never see the end of the output.
    close(output[1]);
    if (child < 0) {
        close(output[0]);
        close(log);
        return report;
    }

    if (stopAfter > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(stopAfter));
        kill(child, SIGTERM);
    }
    // Reading comes before waiting, because a child blocked on a full pipe could never exit.
    const std::string printed = readAll(output[0]);
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
    // Linux counts ru_maxrss in kilobytes.
    report.peakMegabytes = double(usage.ru_maxrss) / 1024;
    report.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;

    // The child wrote through the same file offset, which now stands at the end.
    lseek(log, 0, SEEK_SET);
    report.log = readAll(log);
    close(log);

    std::istringstream lines(printed);
    std::string name;
    // Reading stops at the first pair whose second word isn't a number.
    for (double value; lines >> name >> value;)
        report.figures[name] = value;
    return report;
}

} // namespace bench
