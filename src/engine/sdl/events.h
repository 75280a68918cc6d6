#pragma once

#include "engine/input.h"

#include <cstdint>

namespace engine {
class Engine;
}

namespace engine::sdl {

/// Feeds the engine what happens to the window. The mouse is finger 0, Escape is the back key, and Z and X tilt.
class Events {
public:
    explicit Events(Engine& engine) : engine(engine) {}

    /// Passes on all that has happened since the last frame. False once the game has been asked to close.
    bool pump();

private:
    void key(int keycode, bool down);
    /// The finger that a touch is. A new touch gets the lowest free one, if there is any.
    std::optional<int> fingerOf(std::int64_t touch, bool isNew);
    void touch(std::uint32_t eventType, std::int64_t touch, Vec2 share);
    void easeTilt();

    Engine& engine;
    std::array<std::optional<std::int64_t>, Input::MaxFingers> touches;
    double tilt = 0;
};

} // namespace engine::sdl
