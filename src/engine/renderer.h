#pragma once

#include "engine/canvas.h"
#include "engine/image.h"

namespace engine {

/// Pixels that triangles are drawn with or into. Making one costs nothing: the renderer fetches the pixels when it
/// first needs them, and what it keeps is freed with the texture.
struct Texture {
    /// What a renderer keeps for a texture.
    struct Resource {
        virtual ~Resource() = default;
    };

    /// One whose pixels come from the source. If that gives an empty image, nothing is drawn.
    explicit Texture(std::function<Image()> source) : source(std::move(source)) {}
    /// One to draw into, transparent at first.
    Texture(int width, int height) : width(width), height(height) {}

    /// Has the pixels fetched again before they are next used.
    void invalidate() { resource.reset(); }

    const std::function<Image()> source;
    const int width = 0; ///< Known only for one that is drawn into.
    const int height = 0;
    std::unique_ptr<Resource> resource;
};

struct Vertex {
    float x, y; ///< In the target's pixels.
    Pixel colour;
    float u, v; ///< From 0 to 1 across the texture.
};

/// Whole pixels; the right and bottom edges lie just outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelRect&) const = default;
};

/// What the triangles of one batch have in common.
struct DrawState {
    std::shared_ptr<Texture> texture; ///< Null for plain colour.
    Blend blend = Blend::Normal;
    PixelRect clip;
};

/// The back end that turns triangles into pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Whether nothing drawn is ever seen, so that the triangles need not be worked out.
    virtual bool discards() const { return false; }
    /// Clears the screen to black.
    virtual void beginFrame() = 0;
    /// Draws a triangle for every three vertices into the target, or on the screen if that is null.
    virtual void draw(Texture* target, const DrawState& state, std::span<const Vertex> vertices) = 0;
    virtual void endFrame() = 0;
    /// What has been drawn into a target.
    virtual Image read(Texture& target) = 0;
};

class NullRenderer : public Renderer {
public:
    bool discards() const override { return true; }
    void beginFrame() override {}
    void draw(Texture*, const DrawState&, std::span<const Vertex>) override {}
    void endFrame() override {}
    Image read(Texture& target) override { return {target.width, target.height}; }
};

} // namespace engine
