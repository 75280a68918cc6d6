#pragma once

#include "engine/audio.h"
#include "engine/graphics.h"
#include "engine/world.h"

#include <set>

namespace engine {

/// Everything that the engine takes from outside, so that a test can replace it.
struct Platform {
    DeviceKind device = DeviceKind::Desktop;
    Vec2 displaySize;
    int frameRate = 60;
    std::uint64_t seed = 0;
    std::string dataFolder;
    std::string workingFolder;
    const Clock& clock;
    Renderer& renderer;
    Mixer& mixer;
    Services services;
    std::function<void(std::string_view)> console;
};

/// One run of a game. There is one at a time, and the engine's free functions act on it.
class Engine {
    /// Makes the engine current before its members are made, and until they are gone.
    struct Registration {
        explicit Registration(Engine& engine);
        ~Registration();
    } registration{*this};

public:
    /// Starts in the first room.
    Engine(Platform platform, std::vector<Room> rooms);

    static Engine& current();

    /// Runs one frame, given how many seconds the last one really took.
    void runFrame(double elapsed);
    /// Tells the game that it is going to the background or closing.
    void suspend() { world.suspend(); }
    /// Turns a point of the display, in pixels, into view coordinates.
    Vec2 toView(Vec2 pixel) const;

    const Platform platform;
    std::set<std::string, std::less<>> missing;
    std::uint64_t randomState;
    std::int64_t frameNumber = 0;
    double frameTime;
    Input input;
    Audio audio;
    Graphics graphics;
    World world;
};

} // namespace engine
