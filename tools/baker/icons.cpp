/*
 * Queues a job for each SVG under art/icons that renders it at the drawing's own density, so that
 * art/icons/a.svg becomes icons/a.png in the data folder.
 */
#include "steps.h"
#include "svg.h"

namespace baker {

void addIconJobs(const fs::path& sourceRoot, std::vector<Job>& jobs) {
    for (const fs::path& file : listFiles(sourceRoot, "art/icons")) {
        if (file.extension() != ".svg")
            continue;
        const fs::path output = file.lexically_relative("art").replace_extension(".png");
        jobs.push_back({output, file, [=](Bench& bench) {
                            const Svg svg(bench, file);
                            bench.write(output, svg.render(svg.density()).png());
                        }});
    }
}

} // namespace baker
