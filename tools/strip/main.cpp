// Lays out a skeleton's animations as rows of frames in one picture, for judging them by eye.

#include "engine/skeleton.h"
#include "harness/harness.h"

#include <fmt/core.h>

#include <filesystem>

namespace {

using namespace engine;

// The most the sheet may measure across, whatever the number of columns.
constexpr double SheetWidth = 2000;
constexpr double Caption = 20;
/// The room left round the figure for its props, as a share of its height.
constexpr double Margin = 0.06;
constexpr Colour Paper = rgb(0xDDE8F0);
constexpr Colour Rule = rgb(0xA9B8C6);

constexpr const char* Usage = "usage: tobrik-strip SKELETON ANIMATION|--all OUT.png [--skin NAME] [--frames N]\n"
                              "An ANIMATION that ends in * stands for all whose names begin so.\n";

struct Request {
    std::string skeleton;
    std::string animation;
    std::string file;
    std::string skin = "default";
    int frames = 12;

    // "walk*" takes both "walk" and "walk_left", and a lone * takes everything, since every name
    // starts with the empty prefix.
    bool wants(const std::string& name) const {
        if (animation.ends_with('*'))
            return name.starts_with(animation.substr(0, animation.size() - 1));
        return animation == "--all" || name == animation;
    }
};

std::optional<Request> readArguments(const std::vector<std::string>& words) {
    // Three words are required and options come in pairs, so the count must be odd: 3, 5, 7. This
    // also guarantees that words[at + 1] exists in the loop.
    if (words.size() < 3 || words.size() % 2 == 0)
        return std::nullopt;
    Request request{words[0], words[1], words[2]};
    for (std::size_t at = 3; at < words.size(); at += 2) {
        if (words[at] == "--skin")
            request.skin = words[at + 1];
        else if (words[at] == "--frames")
            request.frames = std::atoi(words[at + 1].c_str());
        else
            return std::nullopt;
    }
    // paintSheet divides by frames - 1, so one frame would divide by zero. atoi gives 0 for text
    // that is no number, which is refused here too.
    return request.frames >= 2 ? std::optional(request) : std::nullopt;
}

/// A row for each animation, or two for a lone one, from its first frame to its last.
Sprite paintSheet(Skeleton& figure, const std::vector<std::string>& animations, int frames) {
    // Measuring and painting both go through this walk, so they see the same poses under the same
    // cell numbers. The first cell of an animation is captioned with its name, the others with
    // their frame.
    const auto forEachCell = [&](const auto& visit) {
        int cell = 0;
        for (const std::string& name : animations) {
            figure.setAnimation(name);
            for (int step = 0; step < frames; ++step) {
                // Spreads the steps evenly with both ends included: a frame count of 40 shown in 5
                // steps gives 0, 10, 20, 30 and 40.
                figure.setFrame(std::round(figure.frameCount() * step / (frames - 1)));
                visit(cell++, step == 0 ? name : fmt::format("{}", figure.frame()));
            }
        }
    };

    // One box that covers every pose shown, so all cells share a scale and the figure can't
    // outgrow its cell.
    Rect reach;
    forEachCell([&](int, const std::string&) { reach = united(reach, figure.bounds({})); });
    // Both sides grow by a share of the height: at a height of 100 the box gains 12 each way, 6 at
    // every edge.
    reach = Rect::around(reach.centre(), reach.size() + uniform(2 * Margin * reach.height()));

    // A lone animation of 13 frames gets 7 columns, and the division below rounds up to 2 rows.
    const int columns = animations.size() == 1 ? (frames + 1) / 2 : frames;
    const int rows = (static_cast<int>(animations.size()) * frames + columns - 1) / columns;
    // With 10 columns a cell may be 200 wide, so a reach of 400 is drawn at 0.5. A reach of 100
    // would allow 2 but is held to 1.5.
    const double scale = std::min(1.5, SheetWidth / columns / reach.width());
    // The caption's strip is added after scaling, so it keeps its height at any scale.
    const Vec2 cellSize = reach.size() * scale + Vec2(0, Caption);

    return paintSprite(Rect::at({}, cellSize * Vec2(columns, rows)), [&](Canvas& canvas) {
        canvas.colour = Paper;
        canvas.fillRect(Rect::at({}, cellSize * Vec2(columns, rows)));
        forEachCell([&](int cell, const std::string& caption) {
            // Whole-number division: with 12 columns, cell 14 falls in column 2 of row 1, both
            // counted from 0.
            const Vec2 corner = cellSize * Vec2(cell % columns, cell / columns);
            // The point where the skeleton's own zero lands, placed so that the top left of the
            // reach meets the cell just under the caption. The rule is drawn at this height, which
            // gives each row a common level to judge movement against.
            const Vec2 origin = corner + Vec2(0, Caption) - reach.topLeft() * scale;
            canvas.colour = Rule;
            canvas.line({corner.x, origin.y}, {corner.x + cellSize.x, origin.y});
            figure.draw(canvas, {origin, uniform(scale)}, White, 1);
            canvas.colour = Black;
            canvas.text(corner + Vec2(4), caption);
        });
    });
}

int refuse(const std::string& reason) {
    fmt::print(stderr, "error: {}\n", reason);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Request> request = readArguments({argv + 1, argv + argc});
    if (!request) {
        fmt::print(stderr, Usage);
        return 2;
    }
    harness::Harness game({.screenshots = true, .echoLog = true, .rooms = {{"empty"}}});
    game.step();

    Skeleton figure(Sprite(request->skeleton).skeletonData());
    figure.setSkin(request->skin);
    std::vector<std::string> animations = figure.animationNames();
    std::erase_if(animations, [&](const std::string& name) { return !request->wants(name); });
    // Tested before the empty list, so that a missing asset is named rather than reported as a
    // lack of animations.
    if (!game.missing().empty())
        return refuse("there is no " + game.missing().front());
    if (animations.empty())
        return refuse(request->skeleton + " has no such animation");

    // The engine writes only inside its working folder.
    const Path sheet = workingPath("strip.png");
    std::error_code failure;
    // The copy is tried only if the save succeeded. Given an error code, copy_file reports a bad
    // path by returning false instead of throwing, and an older picture of that name is replaced.
    if (!paintSheet(figure, animations, request->frames).save(sheet) ||
        !std::filesystem::copy_file(*systemPath(sheet), request->file,
                                    std::filesystem::copy_options::overwrite_existing, failure))
        return refuse("can't write " + request->file);
    return 0;
}
