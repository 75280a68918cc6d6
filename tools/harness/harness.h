#pragma once

#include "engine/clock.h"
#include "engine/instances.h"
#include "engine/renderer.h"
#include "engine/rooms.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace harness {

struct Fakes;

/// A Tuesday noon in June: no feast, and far from midnight.
inline constexpr engine::UnixTime DefaultClock = 1'781'006'400;

struct Options {
    std::string saveFolder = ""; ///< The working folder; a fresh temporary one if empty.
    std::string dataFolder = ""; ///< The build's data if empty.
    engine::UnixTime clock = DefaultClock;
    int localOffset = 0; ///< Seconds by which local time is ahead of UTC.
    std::uint64_t seed = 1;
    engine::DeviceKind device = engine::DeviceKind::Desktop;
    engine::Vec2 displaySize = {432, 768};
    int frameRate = 60;
    bool screenshots = false;             ///< Whether anything is ever rasterised. Without it all drawing is discarded.
    bool recordTexts = true;              ///< Whether the texts that are drawn are kept for `texts`.
    bool echoLog = false;                 ///< Whether log lines go to standard error instead of `logLines`.
    engine::Network* network = nullptr;   ///< In place of the fake one.
    engine::Renderer* renderer = nullptr; ///< In place of the discarding one or the screenshots' one.
    std::vector<engine::Room> rooms = {}; ///< In place of the game's.
};

/// Runs the real game with no window, under a clock that moves only with the frames. The game starts with the first
/// call that runs a frame, so files can be put in place before that.
class Harness {
public:
    explicit Harness(Options options = {});
    /// Closes the game as closing its window does.
    ~Harness();

    /// Starts the game if it isn't running, then runs that many frames.
    void step(int frames = 1);
    void wait(double seconds);
    /// Runs frames until the condition holds. False if it doesn't within the time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds = 10);
    [[nodiscard]] bool runUntilRoom(std::string_view name, double seconds = 10);

    // Each of these runs one frame.
    void press(engine::Vec2 position, int finger = 0);
    void move(engine::Vec2 position, int finger = 0);
    void release(int finger = 0);
    void keyDown(engine::Key key);
    void keyUp(engine::Key key);
    /// The app goes to the background and returns that much later, or earlier if negative.
    void away(engine::UnixTime seconds);

    /// Press, three frames, release, three frames.
    void tap(engine::Vec2 position);
    void tap(const engine::Instance& target) { tap(target.bounds().centre()); }
    /// Presses, moves evenly over that many frames, and releases.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    void tapKey(engine::Key key);
    void tilt(double reading);

    /// The wall clock jumps that far, forward or back, while the game runs on, as when the device's time is set.
    void jumpClock(engine::UnixTime seconds);
    /// The frames run since the harness was made, across restarts.
    std::int64_t framesRun() const;

    /// Closes the game as closing its window does; the next frame starts it again, that much later.
    void close(engine::UnixTime secondsAway = 0);
    /// As `close`, but the game gets no warning.
    void kill(engine::UnixTime secondsAway = 0);

    /// Replace or remove a data file for this harness alone.
    void writeData(const std::string& name, std::string_view content);
    void removeData(const std::string& name);
    const std::string& saveFolder() const;

    const std::string& room() const;
    /// The texts drawn in the last frame, each once.
    std::vector<std::string> texts() const;
    bool shows(std::string_view text) const;
    /// What was asked for and not found since the start.
    std::vector<std::string> missing() const;
    const std::vector<std::string>& logLines() const;
    /// Drops the log lines kept so far, so that a long run needn't hold them all.
    void forgetLog();
    bool logged(std::string_view fragment) const;
    /// The recording stand-ins for the mixer and the outside services.
    Fakes& fakes();
    /// Writes the last frame as a PNG file. Needs `Options::screenshots`.
    bool shot(const std::string& file);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace harness
