#pragma once

#include "engine/canvas.h"
#include "engine/rooms.h"

namespace engine {

class Renderer;

/// Owns the baked sprites, the glyphs and the canvas, and turns what is drawn into the renderer's triangles.
class Graphics {
public:
    explicit Graphics(Renderer& renderer);
    ~Graphics();

    void beginFrame();
    /// Points the canvas at a view's port.
    Canvas& beginView(int number, const View& view);
    void endFrame();

    void flushTextures();
};

Graphics& graphics();

} // namespace engine
