#include "bench/probes.h"

#include "app/rooms.h"
#include "bench/stopwatch.h"
#include "bench/subjects.h"
#include "core/room_fades.h"
#include "core/rooms.h"
#include "engine/sdl/desktop.h"
#include "engine/sdl/window.h"
#include "harness/shortcuts.h"
#include "minigames/games.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <numeric>

namespace bench {

using namespace tobrik;
using engine::sdl::Window;

namespace {

constexpr int FramesInARoom = 30;

struct PlayTimes {
    double average = 0;
    double longest = 0;
    std::optional<double> change;
    bool scrolls = false;
};

/// One pass over a subject: there, settled, and played for the measured frames.
PlayTimes play(const Subject& subject, engine::Renderer* renderer) {
    harness::Harness game(OptionsFor(subject, renderer));
    PrepareFor(game, subject);
    PlayTimes times;
    times.change = Enter(game, subject);
    if (!times.change)
        throw std::runtime_error("the game never got to " + subject.room);
    times.scrolls = Settle(game, subject);
    double total = 0;
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        const double took = MillisecondsOf([&] { PlayFrame(game, subject, frame, times.scrolls); });
        total += took;
        times.longest = std::max(times.longest, took);
    }
    times.average = total / MeasuredFrames;
    return times;
}

/// The off-screen window, which waits for each frame's pixels. OpenGL would otherwise go on drawing one frame while
/// the next is worked out, and a frame's drawing would go uncounted.
class FinishingWindow : public engine::Renderer {
public:
    FinishingWindow() : window(Window::Kind::Offscreen, "Tobrik", {WindowWidth, WindowHeight}) {}

    void beginFrame() override { window.beginFrame(); }
    void draw(engine::Texture* target, const engine::DrawState& state,
              std::span<const engine::Vertex> vertices) override {
        window.draw(target, state, vertices);
    }
    /// Reading a pixel back has to wait for everything drawn before it, but only once something has been drawn into it.
    void endFrame() override {
        window.endFrame();
        window.clear(&probe);
        window.read(probe);
    }
    engine::Image read(engine::Texture& target) override { return window.read(target); }

private:
    Window window;
    engine::Texture probe{1, 1};
};

/// Opened once and never closed, as the OpenGL driver leaks each time it is unloaded.
FinishingWindow& window() {
    static FinishingWindow* const opened = new FinishingWindow;
    return *opened;
}

/// What the process holds now, in kilobytes.
long residentKilobytes() {
    std::ifstream status("/proc/self/statm");
    long size = 0, resident = 0;
    status >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

template <typename Value>
void report(std::string_view name, Value value) {
    fmt::print("{} {}\n", name, value);
}

} // namespace

int ProbeSubject(const std::string& name) {
    const Subject* subject = FindSubject(name);
    if (!subject) {
        fmt::print(stderr, "There is no room or game called {}.\n", name);
        return EXIT_FAILURE;
    }
    const PlayTimes logic = play(*subject, nullptr);
    // The machine may be busier now than when the bare window's own row was measured: the bare window is measured
    // again just before and after.
    const Subject& bare = *FindSubject("bare window");
    const double bareBefore = play(bare, &window()).average;
    const PlayTimes drawn = play(*subject, &window());
    const double bareAfter = play(bare, &window()).average;
    report("logic", logic.average);
    report("longest-logic", logic.longest);
    report("frame", drawn.average);
    report("bare-frame", (bareBefore + bareAfter) / 2);
    report("longest", drawn.longest);
    report("change", *drawn.change);
    report("scrolls", int(drawn.scrolls));
    return EXIT_SUCCESS;
}

int ProbeStart(bool bare) {
    harness::Harness game(OptionsFor(*FindSubject(bare ? "bare window" : "home, baby"), &window()));
    game.step();
    report("first-frame", std::chrono::steady_clock::now().time_since_epoch().count());
    return EXIT_SUCCESS;
}

int ProbeRoomChanges(int changes) {
    harness::Harness game({.renderer = &window()});
    harness::writeProfile(game, {AgeStage::Adult, 20, 1000});
    const auto atHome = [] { return currentRoom() == rm_Game && !exists<RoomEnterAnim>(); };

    const auto stayUntil = [&](const std::function<bool()>& arrived) {
        if (!game.runUntil(arrived, 30))
            throw std::runtime_error("the game stopped in " + game.room());
        game.step(FramesInARoom);
    };

    // The first round sees every picture once; what is held after it should hold still.
    const std::vector<Subject> subjects = AllSubjects();
    std::optional<std::pair<int, long>> early;
    int changed = 0;
    stayUntil(atHome);
    for (std::size_t next = 0; changed < changes; next = (next + 1) % subjects.size()) {
        if (next == 0 && changed > 0 && !early)
            early = {changed, residentKilobytes()};
        const Subject& subject = subjects[next];
        if (subject.way == Subject::Way::Bare || subject.way == Subject::Way::Start)
            continue;
        LeaveHomeFor(game, subject);
        stayUntil([&] { return game.room() == subject.room; });
        RoomSwitch(rm_Game);
        stayUntil(atHome);
        // There and back, and through the loading card on the way to a game.
        changed += subject.way == Subject::Way::Game ? 3 : 2;
    }
    report("early-changes", early ? early->first : changed);
    report("early", early ? early->second : residentKilobytes());
    report("late", residentKilobytes());
    report("changes", changed);
    return EXIT_SUCCESS;
}

int ProbeCatchUp(long long secondsAway) {
    harness::Harness game;
    harness::writeProfile(game, {AgeStage::Adult, 20, 1000});
    if (!game.runUntil([] { return currentRoom() == rm_Game && !exists<RoomEnterAnim>(); }))
        throw std::runtime_error("the game never got home");
    game.wait(1);
    report("catch-up", MillisecondsOf([&] {
               game.away(secondsAway);
               game.step(int(frameRate()) - 1);
           }));
    return EXIT_SUCCESS;
}

int RunDesktop(bool bare) {
    std::vector<engine::Room> rooms = bare ? OptionsFor(*FindSubject("bare window"), nullptr).rooms : Rooms();
    return engine::sdl::runDesktop("Tobrik", {WindowWidth, WindowHeight}, std::move(rooms));
}

} // namespace bench
