/*
 * Bakes drawings named spr_ into PNG frames and a section of the sprite index. A single drawing
 * holds its frames as top-level groups; a folder holds one drawing for each frame. addSpriteJobs
 * only queues the work, and the jobs draw when they run. Both kinds order their frames through
 * byFrameNumber and hand the images in rising order to a SpriteWriter, which writes each picture
 * at once but the index entry in finish, when the frame count and the ink are known.
 */
#include "sprites.h"

#include "steps.h"

#include <fmt/format.h>

#include <cmath>
#include <regex>

namespace baker {
namespace {

constexpr int maxFrames = 1000;

/// Takes a sprite's frames one by one, then writes its index entry.
class SpriteWriter {
public:
    /// The size and the density are those of `model`.
    SpriteWriter(Bench& bench, std::string name, const Svg& model)
        : bench(bench), entry{std::move(name), model.viewBox(), {}, 0, model.density()} {
        noteBox(model);
    }

    /// Takes the drawing's `data-box`, if it has one.
    void noteBox(const Svg& svg) {
        const std::vector<double> edges = parseNumbers(xml::attribute(svg.root(), "data-box"));
        if (edges.empty())
            return;
        if (edges.size() != 4 || edges[2] <= edges[0] || edges[3] <= edges[1])
            fail("data-box must be \"left top right bottom\"");
        entry.box = enclose(edges[0], edges[1], edges[2], edges[3]);
    }

    /// Frames come in rising order; those skipped are left empty.
    void add(int number, const Image& image) {
        // After frame 0, frame 3 first writes blanks 1 and 2 in this image's size, so that file
        // numbers stay equal to frame numbers.
        while (entry.frames < number)
            write(Image(image.width(), image.height()));
        write(image);
        ink = ink.unitedWith(image.ink());
    }

    void finish() {
        const auto& [left, top, width, height] = entry.view;
        // A data-box wins, then the ink of all frames together, then the whole view. Ink counts
        // baked pixels from the image's corner: with a view that starts at -10 and a density of 2,
        // ink from 5 on starts at -10 + 2.5 = -7.5, which enclose takes out to -8.
        if (entry.box.empty() && ink.empty())
            entry.box = enclose(left, top, left + width, top + height);
        else if (entry.box.empty())
            entry.box = enclose(left + ink.left / entry.density, top + ink.top / entry.density,
                                left + ink.right / entry.density, top + ink.bottom / entry.density);
        addToIndex(bench, entry);
    }

private:
    static PixelBox enclose(double left, double top, double right, double bottom) {
        return {int(std::floor(left)), int(std::floor(top)), int(std::ceil(right)), int(std::ceil(bottom))};
    }

    void write(const Image& image) {
        if (image.ink().empty())
            entry.emptyFrames.push_back(entry.frames);
        bench.write(fmt::format("sprites/{}/{}.png", entry.name, entry.frames++), image.png());
    }

    Bench& bench;
    SpriteEntry entry;
    PixelBox ink;
};

/// Sorts the names that match a pattern by the frame number that it captures.
std::map<int, std::string> byFrameNumber(const std::vector<std::string>& names, const std::regex& pattern) {
    std::map<int, std::string> frames;
    for (const std::string& name : names) {
        std::smatch match;
        if (!std::regex_match(name, match, pattern))
            continue;
        // Digits such as 99999999999 fit a double but not an int, so the limit is checked before
        // stoi sees them.
        if (std::stod(match[1]) >= maxFrames)
            fail("{} is beyond the last possible frame, {}", name, maxFrames - 1);
        // frame-1 and frame-01 differ as text but both give 1.
        if (const auto [first, isNew] = frames.emplace(std::stoi(match[1]), name); !isNew)
            fail("{} and {} are the same frame", first->second, name);
    }
    return frames;
}

void bakeLayers(Bench& bench, const fs::path& file) {
    static const std::regex frameId(R"(frame-(\d+))");
    const Svg svg(bench, file);
    std::vector<std::string> ids;
    for (xmlNode* element : xml::subtree(svg.root())) {
        ids.push_back(xml::attribute(element, "id"));
        // render can hide only top-level elements, so a frame deeper down would show up in every
        // picture. The root itself is refused too, as its parent is the document.
        if (element->parent != svg.root() && std::regex_match(ids.back(), frameId))
            fail("{} must be a top-level group", ids.back());
    }
    const std::map<int, std::string> frames = byFrameNumber(ids, frameId);

    SpriteWriter sprite(bench, file.stem(), svg);
    const int last = frames.empty() ? 0 : frames.rbegin()->first;
    // With groups 0 and 2, picture 1 hides both and shows just what lies outside the groups.
    // Without any groups, the whole drawing becomes frame 0.
    for (int shown = 0; shown <= last; ++shown) {
        std::vector<std::string> hidden;
        for (const auto& [number, id] : frames)
            if (number != shown)
                hidden.push_back(id);
        sprite.add(shown, svg.render(svg.density(), hidden));
    }
    sprite.finish();
}

const std::regex frameFileName(R"((\d+).*\.svg)");

void bakeFolder(Bench& bench, const fs::path& folder, const std::vector<std::string>& fileNames) {
    const std::map<int, std::string> frames = byFrameNumber(fileNames, frameFileName);
    // There is a first entry, because addSpriteJobs queues a folder only once a file name in it
    // has matched the same pattern.
    const std::string& firstName = frames.begin()->second;
    const Svg first(bench, folder / firstName);
    SpriteWriter sprite(bench, folder.filename(), first);
    for (const auto& [number, fileName] : frames) {
        const Svg svg(bench, folder / fileName);
        if (svg.viewBox() != first.viewBox())
            fail("{} and {} differ in their viewBox", fileName, firstName);
        // The box of a higher frame replaces that of a lower one, so the last data-box in number
        // order counts.
        sprite.noteBox(svg);
        // The first drawing's density serves all frames, so that their pictures share one size.
        sprite.add(number, svg.render(first.density()));
    }
    sprite.finish();
}

bool isSpriteName(const fs::path& path) {
    return path.filename().string().starts_with("spr_");
}

} // namespace

void addToIndex(Bench& bench, const SpriteEntry& sprite) {
    // These names are bound by position, so they must follow the order of SpriteEntry's members.
    const auto& [name, view, box, frames, density, skeleton, emptyFrames] = sprite;
    const std::string empty = emptyFrames.empty() ? "" : fmt::format("empty={}\n", fmt::join(emptyFrames, "|"));
    // Subtracting from 0 keeps an origin at the edge from being written as "-0".
    bench.addToIndex(
        "sprites/index.ini",
        fmt::format("[{}]\nwidth={}\nheight={}\norigin={}|{}\nbox={}|{}|{}|{}\nframes={}\ndensity={}\n{}{}", name,
                    view.width, view.height, 0 - view.left, 0 - view.top, box.left, box.top, box.right, box.bottom,
                    frames, density, empty, skeleton ? "skeleton=1\n" : ""));
}

void addSpriteJobs(const fs::path& sourceRoot, std::vector<Job>& jobs) {
    std::map<fs::path, std::vector<std::string>> folders;
    for (const fs::path& file : listFiles(sourceRoot, "art")) {
        if (file.extension() == ".svg" && isSpriteName(file))
            jobs.push_back({"sprite " + file.stem().string(), file, [file](Bench& bench) { bakeLayers(bench, file); }});
        else if (isSpriteName(file.parent_path()) && std::regex_match(file.filename().string(), frameFileName))
            folders[file.parent_path()].push_back(file.filename());
    }
    for (const auto& [folder, fileNames] : folders)
        jobs.push_back({"sprite " + folder.filename().string(), folder,
                        std::bind(bakeFolder, std::placeholders::_1, folder, fileNames),
                        fmt::to_string(fmt::join(fileNames, "/"))});
}

} // namespace baker
