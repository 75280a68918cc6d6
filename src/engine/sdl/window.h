#pragma once

#include "engine/renderer.h"

#include <string>

namespace engine::sdl {

/// A window and the graphics device that draws in it.
class Window : public Renderer {
public:
    enum class Kind {
        Shown,
        Offscreen, ///< Needs no display.
    };

    /// Throws std::runtime_error, with a sentence for the player, if it can't be opened.
    Window(Kind kind, const std::string& title, Vec2 size);
    ~Window() override;

    /// More than the size asked for on a display of high density. The mouse is reported in these pixels too.
    Vec2 pixelSize() const;

    void beginFrame() override { clear(nullptr); }
    void draw(Texture* target, const DrawState& state, std::span<const Vertex> vertices) override;
    void endFrame() override;
    Image read(Texture& target) override;
    /// Makes a target, or the screen if that is null, opaque black.
    void clear(Texture* target);

private:
    struct Device;
    struct DeviceTexture;

    DeviceTexture& resolve(Texture& texture);
    bool aimAt(Texture* target);

    std::shared_ptr<Device> device;
};

} // namespace engine::sdl
