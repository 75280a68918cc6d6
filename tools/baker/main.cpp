/*
 * Gathers the jobs, hands them to an Oven and turns its report into messages and an exit code: 0
 * for success, 1 for failed jobs or an exception, 2 for wrong arguments.
 */
#include "oven.h"
#include "steps.h"

int main(int argc, char** argv) {
    using namespace baker;
    if (argc != 3 || !fs::is_directory(fs::path(argv[1]) / "art")) {
        fmt::print(stderr, "usage: tobrik-baker SOURCE_ROOT OUT_DATA_DIR\n"
                           "SOURCE_ROOT is the folder that holds art/, audio/ and data/.\n");
        return 2;
    }
    try {
        // An absolute root with its links resolved stays valid whatever the working folder is.
        const fs::path sourceRoot = fs::canonical(argv[1]);
        std::vector<Job> jobs;
        // The slowest come first, so that the threads finish together.
        addSoundJobs(sourceRoot, jobs);
        addSkeletonJobs(sourceRoot, jobs);
        addSpriteJobs(sourceRoot, jobs);
        addClothesJobs(sourceRoot, jobs);
        addIconJobs(sourceRoot, jobs);
        addCopyJobs(sourceRoot, jobs);

        const Oven::Report report = Oven(sourceRoot, argv[2]).run(jobs);
        for (const std::string& error : report.errors)
            fmt::print(stderr, "error: {}\n", error);
        // When nothing was baked, this line is left out, so an up-to-date run prints nothing.
        if (report.baked > 0)
            fmt::print("Baked {} of {} assets\n", report.baked, jobs.size());
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
