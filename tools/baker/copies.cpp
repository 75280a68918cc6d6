/*
 * Queues a job for each listed file under "data", dropping that folder from the output path, and
 * one for each of two fonts.
 */
#include "steps.h"

namespace baker {

void addCopyJobs(const fs::path& sourceRoot, std::vector<Job>& jobs) {
    const auto copy = [&](const fs::path& source, const fs::path& output) {
        // Captured by value, as the references end with this call.
        jobs.push_back({output, source, [=](Bench& bench) { bench.write(output, bench.read(source)); }});
    };
    for (const fs::path& file : listFiles(sourceRoot, "data"))
        copy(file, file.lexically_relative("data"));
    copy(TOBRIK_TEXT_FONT, "fonts/text.otf");
    copy(TOBRIK_CLOCK_FONT, "fonts/clock.ttf");
}

} // namespace baker
