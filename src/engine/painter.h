#pragma once

#include "engine/renderer.h"

namespace engine {

/// Where drawing goes, and how room coordinates become its pixels.
struct Surface {
    Texture* target = nullptr; ///< Null for the screen.
    int view = 0;
    Vec2 scale = {1, 1};
    Vec2 offset;
    PixelRect clip;

    /// Shows an area of the room in a rectangle of the target's pixels.
    static Surface showing(const Rect& area, const Rect& pixels, Texture* target, int view);

    Vec2 toPixels(Vec2 point) const { return point * scale + offset; }
    /// How many pixels make one room pixel.
    double density() const;
    Surface clippedTo(const Rect& area) const;
};

/// A corner of a plain triangle, in the room.
struct Corner {
    Vec2 position;
    Pixel colour;
};

Pixel premultiplied(Colour colour, double alpha);
Quad cornersOf(const Rect& rect);

/// Gathers triangles, and hands them to the renderer in as few batches as their order allows.
class Painter {
public:
    explicit Painter(Renderer& renderer) : renderer(renderer), discards(renderer.discards()) {}

    const Surface& surface() const { return current; }
    void setSurface(const Surface& surface);
    /// Runs `paint` on another surface, and comes back to this one.
    void paintOn(const Surface& surface, const std::function<void()>& paint);

    /// False if nothing drawn now at that opacity could be seen.
    bool shows(double alpha) const { return !discards && alpha > 0 && !current.clip.empty(); }
    /// False if the quad lies wholly outside the clip.
    bool reaches(const Quad& quad) const;

    /// The part of the texture is measured from 0 to 1.
    void addTextured(const std::shared_ptr<Texture>& texture, const Rect& part, const Quad& quad, Pixel tint,
                     Blend blend);
    void addTriangle(const Corner& a, const Corner& b, const Corner& c, Blend blend);
    void addQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, Blend blend);
    void flush();

private:
    void use(const std::shared_ptr<Texture>& texture, Blend blend);
    void addVertex(Vec2 position, Pixel colour, Vec2 texturePoint = {});

    Renderer& renderer;
    const bool discards;
    Surface current;
    DrawState state;
    std::vector<Vertex> vertices;
};

} // namespace engine
