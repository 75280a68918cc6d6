/*
 * Runs the whole game inside another program, on a clock that moves one frame at a time. State
 * owns what has to survive a restart: the options, sandbox, clock, fakes and log. The engine alone
 * comes and goes. It is built when game() is first called and dropped by kill, after which the
 * next call that needs it starts a new one on the same folders and the same clock. Press, move,
 * release and the key methods hand their event to the engine's input and then run a frame, so that
 * the game has met it when they return.
 */
#include "harness/harness.h"

#include "app/rooms.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/sdl/headless.h"
#include "harness/fakes.h"
#include "harness/sandbox.h"

#include <algorithm>
#include <fstream>
#include <iostream>

namespace harness {

using namespace engine;

namespace {

/// Moves with the frames, and otherwise only when told.
struct FrameClock : Clock {
    explicit FrameClock(const Options& options)
        : start(options.clock), offset(options.localOffset), frameRate(options.frameRate) {}

    // Whole seconds only: at 60 frames a second, frames 0 to 59 give the start and frame 60 the
    // second after.
    UnixTime now() const override { return start + frames / frameRate; }
    int localOffset(UnixTime) const override { return offset; }

    UnixTime start;
    int offset;
    int frameRate;
    std::int64_t frames = 0;
};

std::filesystem::path dataFolderOf(const Options& options) {
    if (!options.dataFolder.empty())
        return options.dataFolder;
    // The link leads to the running program, so the folder is found whatever the current directory
    // is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
}

} // namespace

struct Harness::State {
    // Members are built in the order of their declaration, so options has to stay ahead of the
    // sandbox and the clock, which read it. The parameter has been moved from by then.
    explicit State(Options given) : options(std::move(given)), sandbox(dataFolderOf(options)), clock(options) {
        if (options.saveFolder.empty())
            options.saveFolder = sandbox.working();
        if (options.screenshots)
            rasteriser.emplace(options.displaySize);
    }

    /// The running game, started if need be.
    Engine& game() {
        if (!engine) {
            engine.emplace(platform(), options.rooms.empty() ? tobrik::Rooms() : options.rooms);
            // Set on every start, as the setting lives in the engine and is lost with it.
            engine->graphics.recordTexts(options.recordTexts);
        }
        return *engine;
    }

    Platform platform() {
        return {.device = options.device,
                .displaySize = options.displaySize,
                .frameRate = options.frameRate,
                .seed = options.seed,
                .dataFolder = sandbox.data(),
                .workingFolder = options.saveFolder,
                .clock = clock,
                .renderer = renderer(),
                .mixer = fakes.mixer,
                .services = {fakes.gameService, fakes.ads, fakes.notifications, fakes.sharing,
                             options.network ? *options.network : fakes.network},
                .console = [this](std::string_view line) {
                    // Echoed lines are not kept, so logged() finds nothing while echoLog is on.
                    options.echoLog ? void(std::cerr << line << '\n') : void(logLines.emplace_back(line));
                }};
    }

    Renderer& renderer() {
        // A renderer from the options goes before the rasteriser, and with neither the drawing is
        // discarded.
        if (options.renderer)
            return *options.renderer;
        return rasteriser ? static_cast<Renderer&>(*rasteriser) : discarder;
    }

    Options options;
    Sandbox sandbox;
    FrameClock clock;
    Fakes fakes;
    std::vector<std::string> logLines;
    NullRenderer discarder;
    std::optional<sdl::HeadlessRenderer> rasteriser;
    // Declared last and so destroyed first, while the log that its console callback writes to
    // still exists.
    std::optional<Engine> engine;
};

Harness::Harness(Options options) : state(std::make_unique<State>(std::move(options))) {}

Harness::~Harness() {
    close();
}

void Harness::step(int frames) {
    // Asked for even when there are no frames to run, which makes step(0) the way to start the
    // game and nothing else.
    Engine& game = state->game();
    for (; frames > 0; --frames) {
        // The clock moves first, so that the frame already sees its own time.
        ++state->clock.frames;
        game.runFrame(1.0 / state->options.frameRate);
    }
}

void Harness::wait(double seconds) {
    // Rounds to the nearest frame: at 60 a second, 0.01 seconds is one frame and 0.008 is none.
    step(static_cast<int>(std::lround(seconds * state->options.frameRate)));
}

bool Harness::runUntil(const std::function<bool()>& condition, double seconds) {
    // The condition usually looks into the running game, so there has to be one before it is first
    // tried.
    step(0);
    // A condition that already holds costs no frame. With two frames left it is tried three times,
    // the last time after the second frame.
    for (double framesLeft = seconds * state->options.frameRate; !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        step();
    }
    return true;
}

bool Harness::runUntilRoom(std::string_view name, double seconds) {
    return runUntil([&] { return room() == name; }, seconds);
}

void Harness::press(Vec2 position, int finger) {
    state->game().input.fingerDown(position, finger);
    step();
}

void Harness::move(Vec2 position, int finger) {
    state->game().input.fingerMoved(position, finger);
    step();
}

void Harness::release(int finger) {
    Input& input = state->game().input;
    // Lifts the finger at the position the input holds for it, so a release adds no movement.
    input.fingerUp(input.pointer(finger), finger);
    step();
}

void Harness::keyDown(Key key) {
    state->game().input.keyDown(key);
    step();
}

void Harness::keyUp(Key key) {
    state->game().input.keyUp(key);
    step();
}

void Harness::away(UnixTime seconds) {
    state->game().suspend();
    // Falls between the suspension and the next frame: the game leaves at the old time and comes
    // back at the new one. The count of frames is untouched.
    state->clock.start += seconds;
    state->game().input.reportPause();
    step();
}

void Harness::tap(Vec2 position) {
    press(position);
    step(2);
    release();
    step(2);
}

void Harness::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    // Four frames from 0 to 100 move to 25, 50, 75 and 100. With the press and the release that
    // makes six frames.
    for (int frame = 1; frame <= frames; ++frame)
        move(from + (to - from) * frame / frames);
    release();
}

void Harness::tapKey(Key key) {
    keyDown(key);
    keyUp(key);
}

void Harness::tilt(double reading) {
    // Runs no frame, unlike the other input, so the reading waits for the next step.
    state->game().input.setTilt(reading);
}

void Harness::jumpClock(UnixTime seconds) {
    state->clock.start += seconds;
}

std::int64_t Harness::framesRun() const {
    return state->clock.frames;
}

void Harness::close(UnixTime secondsAway) {
    // The test keeps close() from starting a game just to suspend it, as it would in the
    // destructor after a kill.
    if (state->engine)
        state->engine->suspend();
    kill(secondsAway);
}

void Harness::kill(UnixTime secondsAway) {
    // Without a suspend the game gets no notice that it is ending, which is what sets this apart
    // from close().
    state->engine.reset();
    state->clock.start += secondsAway;
}

void Harness::writeData(const std::string& name, std::string_view content) {
    // The stream is a temporary, closed at the end of the statement, so the content is written out
    // before the method returns.
    std::ofstream(state->sandbox.vacate(name), std::ios::binary) << content;
}

void Harness::removeData(const std::string& name) {
    state->sandbox.vacate(name);
}

const std::string& Harness::saveFolder() const {
    return state->options.saveFolder;
}

const std::string& Harness::room() const {
    // Starts the game if none is running, although the method is const.
    return roomName(state->game().world.room);
}

std::vector<std::string> Harness::texts() const {
    return state->game().graphics.drawnTexts();
}

bool Harness::shows(std::string_view text) const {
    // Matches a whole drawn text, where logged() is content with part of a line.
    return std::ranges::count(texts(), text) > 0;
}

std::vector<std::string> Harness::missing() const {
    const auto& names = state->game().missing;
    return {names.begin(), names.end()};
}

const std::vector<std::string>& Harness::logLines() const {
    return state->logLines;
}

void Harness::forgetLog() {
    state->logLines.clear();
}

bool Harness::logged(std::string_view fragment) const {
    return std::ranges::any_of(logLines(),
                               [fragment](const std::string& line) { return line.find(fragment) != line.npos; });
}

Fakes& Harness::fakes() {
    return state->fakes;
}

bool Harness::shot(const std::string& file) {
    step(0);
    return state->rasteriser && state->rasteriser->shot(file);
}

} // namespace harness
