#pragma once

#include "engine/renderer.h"

#include <string>

namespace engine::sdl {

/// Draws with no display. Off-screen pictures are drawn at once, but the screen's triangles are only noted, and become
/// pixels when a screenshot is asked for.
class HeadlessRenderer : public Renderer {
public:
    explicit HeadlessRenderer(Vec2 displaySize) : displaySize(displaySize) {}

    void beginFrame() override;
    void draw(Texture* target, const DrawState& state, std::span<const Vertex> vertices) override;
    void endFrame() override {}
    Image read(Texture& target) override;

    /// Writes the last frame as a PNG file. The engine that drew it must still be running.
    bool shot(const std::string& file);

private:
    struct Batch {
        DrawState state;
        std::size_t vertexCount;
    };

    Vec2 displaySize;
    std::vector<Batch> batches;
    std::vector<Vertex> frameVertices;
};

} // namespace engine::sdl
