/*
 * Makes jobs from the .skeleton files under art: one for each skeleton, which copies it to the
 * data folder and, if its name starts with spr_, checks and indexes it, and one for each drawing,
 * which cuts out the groups that skeletons name. To learn those groups, addSkeletonJobs() parses
 * the skeletons while the jobs are still being listed. readJoints() uses the same parse() to look
 * up where bones turn.
 */
#include "joints.h"
#include "sprites.h"
#include "steps.h"

#include "engine/skeleton_parser.h"

#include <fmt/format.h>

#include <cmath>

namespace baker {
namespace {

/// Figures are mostly shown enlarged.
constexpr double usualDensity = 2;

using Picture = engine::SkeletonData::Picture;
using SkeletonFiles = std::map<std::string, fs::path>;

engine::SkeletonData parse(Bench& bench, const SkeletonFiles& files, const std::string& name) {
    // The parser asks here for each source it needs. Reading through the bench makes included
    // skeletons inputs of the job too, so a change to one bakes it again.
    return engine::parseSkeleton(name, [&](const std::string& wanted) -> std::optional<engine::SkeletonSource> {
        const auto file = files.find(wanted);
        if (file == files.end())
            return std::nullopt;
        return engine::SkeletonSource{file->second.string(), bench.read(file->second)};
    });
}

void addSingleFrame(Bench& bench, const std::string& name, const ViewBox& view, double density, bool skeleton) {
    // Rounds outwards, so that the box covers the whole view: a left of -10.5 and a width of 21
    // give -11 to 11.
    const PixelBox box{int(std::floor(view.left)), int(std::floor(view.top)), int(std::ceil(view.left + view.width)),
                       int(std::ceil(view.top + view.height))};
    addToIndex(bench, {name, view, box, 1, density, skeleton});
}

void checkPictures(Bench& bench, const std::vector<Picture>& pictures) {
    std::map<std::string, Svg> drawings;
    for (const Picture& picture : pictures) {
        try {
            // The drawing is loaded only when it isn't in the map yet, so several pictures from
            // one drawing load it once.
            const Svg& svg =
                drawings.try_emplace(picture.drawing, bench, "art" / fs::path(picture.drawing)).first->second;
            if (!svg.find(picture.group))
                fail("{} has no id \"{}\"", picture.drawing, picture.group);
        } catch (const std::runtime_error& error) {
            // Puts the picture's place in front of the message, since the job itself is only
            // blamed on the skeleton file.
            fail("{}: {}", picture.place, error.what());
        }
    }
}

void bakeSkeleton(Bench& bench, const SkeletonFiles& files, const std::string& name) {
    bench.write(engine::bakedSkeletonFile(name), bench.read(files.at(name)));
    // Any other file is only there to be included, and is checked as a part of those that do.
    if (!name.starts_with("spr_"))
        return;
    const engine::SkeletonData data = parse(bench, files, name);
    checkPictures(bench, data.pictures);
    addSingleFrame(bench, name, {data.size.left, data.size.top, data.size.width(), data.size.height()}, 1, true);
}

/// Takes each group's id with the name of its sprite.
void bakeGroups(Bench& bench, const fs::path& file, const std::map<std::string, std::string>& groups) {
    const Svg svg(bench, file);
    // A drawing's own density counts only if it states one. Otherwise its groups are rendered at
    // two pixels to a unit.
    const double density = xml::attribute(svg.root(), "data-density").empty() ? usualDensity : svg.density();
    for (const auto& [id, name] : groups) {
        // The skeleton that names a missing group reports it, with the line.
        if (!svg.find(id))
            continue;
        const std::optional<Cutout> cutout = svg.cutOut(id, density);
        if (!cutout)
            fail("\"{}\" draws nothing inside the viewBox (a group in <defs> is never drawn)", id);
        const auto& [image, left, top] = *cutout;
        bench.write(fmt::format("sprites/{}/0.png", name), image.png());
        // Pixels are turned back into figure units: an image 64 pixels wide at density 2 is 32
        // wide in the index.
        addSingleFrame(bench, name, {left, top, image.width() / density, image.height() / density}, density, false);
    }
}

std::vector<fs::path> listSkeletons(const fs::path& sourceRoot) {
    std::vector<fs::path> sources = listFiles(sourceRoot, "art");
    std::erase_if(sources, [](const fs::path& file) { return file.extension() != ".skeleton"; });
    return sources;
}

SkeletonFiles byName(const std::vector<fs::path>& sources) {
    SkeletonFiles files;
    // The first file of a name is kept. A second one shows up as an error in the Oven, because
    // both ask for the same job name.
    for (const fs::path& file : sources)
        files.emplace(file.stem(), file);
    return files;
}

} // namespace

Joints readJoints(const fs::path& sourceRoot, const std::string& skeleton) {
    Bench bench(sourceRoot);
    Joints joints;
    for (const auto& bone : parse(bench, byName(listSkeletons(sourceRoot)), skeleton).bones)
        joints[bone.name] = bone.joint;
    return joints;
}

void addSkeletonJobs(const fs::path& sourceRoot, std::vector<Job>& jobs) {
    const std::vector<fs::path> sources = listSkeletons(sourceRoot);
    const SkeletonFiles files = byName(sources);

    // Many skeletons share a drawing, which is cut up once for all of them.
    std::map<std::string, std::map<std::string, std::string>> groupsByDrawing;
    for (const fs::path& file : sources) {
        const std::string name = file.stem();
        // The files and the name are captured by copy, because the job runs after this function
        // has returned.
        jobs.push_back({"sprite " + name, file, [files, name](Bench& bench) { bakeSkeleton(bench, files, name); }});
        try {
            // This bench serves only to look ahead. The Oven gives the job another, whose reads go
            // into the receipt.
            Bench bench(sourceRoot);
            for (const Picture& picture : parse(bench, files, name).pictures)
                groupsByDrawing[picture.drawing].emplace(picture.group, picture.name);
        } catch (const engine::SkeletonError&) {
            // The skeleton's own job reports it.
        }
    }
    for (const auto& [drawing, groups] : groupsByDrawing) {
        const fs::path file = "art" / fs::path(drawing);
        // The ids go into the job's settings, for example "arm leg ". The drawing is thus cut up
        // again when skeletons name other groups, even if its own file is unchanged.
        std::string ids;
        for (const auto& group : groups)
            ids += group.first + ' ';
        jobs.push_back({"groups of " + drawing, file, std::bind(bakeGroups, std::placeholders::_1, file, groups), ids});
    }
}

} // namespace baker
