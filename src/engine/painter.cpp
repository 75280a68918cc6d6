/*
 * Maps room coordinates to a target's pixels and gathers triangles into one vertex list, handed on
 * as a batch. Each triangle passes through `use`, which flushes when the texture or blend changes,
 * and then `addVertex`, which converts with the surface of that moment. The clip is read only in
 * `flush`, so a surface must not change while vertices wait. The last batch stays here until
 * somebody flushes.
 */
#include "engine/painter.h"

#include <algorithm>

namespace engine {
namespace {

/// The pixel edges nearest to a rectangle's, kept within the limits. fmin and fmax also tame a NaN.
PixelRect snapped(const Rect& pixels, const PixelRect& limits) {
    // Clamping comes before rounding, so an infinite or huge edge can't overflow the int.
    const auto snap = [](double edge, int low, int high) {
        return int(std::lround(std::fmin(std::fmax(edge, low), high)));
    };
    return {snap(pixels.left, limits.left, limits.right), snap(pixels.top, limits.top, limits.bottom),
            snap(pixels.right, limits.left, limits.right), snap(pixels.bottom, limits.top, limits.bottom)};
}

} // namespace

Surface Surface::showing(const Rect& area, const Rect& pixels, Texture* target, int view) {
    constexpr PixelRect AnyTarget = {0, 0, 1 << 15, 1 << 15};
    // Negated so that a NaN size lands here too. The clip left empty makes `shows` false, and the
    // division below never meets a zero.
    if (!(area.width() > 0 && area.height() > 0))
        return {target, view, {1, 1}, {}, {}};
    const Vec2 scale = {pixels.width() / area.width(), pixels.height() / area.height()};
    // An area from x 100 to 300 shown on pixels 0 to 400 gets scale 2 and offset -200, so x 150
    // falls on pixel 100.
    return {target, view, scale, pixels.topLeft() - area.topLeft() * scale, snapped(pixels, AnyTarget)};
}

double Surface::density() const {
    return std::max(scale.x, scale.y);
}

Surface Surface::clippedTo(const Rect& area) const {
    Surface clipped = *this;
    // The old clip is the limit, so clips nest and can only shrink. An area wholly outside
    // collapses to an empty one.
    clipped.clip = snapped(Rect::at(toPixels(area.topLeft()), area.size() * scale), clip);
    return clipped;
}

Pixel premultiplied(Colour colour, double alpha) {
    // A NaN fails the comparison and counts as transparent. At 0.5, a channel of 200 becomes 100
    // and the alpha 128.
    const double opacity = alpha > 0 ? std::min(alpha, 1.0) : 0;
    const auto channel = [opacity](int value) { return std::uint8_t(value * opacity + 0.5); };
    return {channel(colour.red()), channel(colour.green()), channel(colour.blue()), channel(255)};
}

Quad cornersOf(const Rect& rect) {
    return {{{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}}};
}

void Painter::setSurface(const Surface& surface) {
    // The waiting vertices are already in the old surface's pixels and need its target and clip.
    flush();
    current = surface;
}

void Painter::paintOn(const Surface& surface, const std::function<void()>& paint) {
    const Surface outer = current;
    setSurface(surface);
    paint();
    setSurface(outer);
}

bool Painter::reaches(const Quad& quad) const {
    // Each flag tells that some corner lies on the inner side of that edge. A slanted quad may
    // pass although it misses the clip, but one that shows is not turned away.
    bool left = false, top = false, right = false, bottom = false;
    for (const Vec2 corner : quad.corners) {
        const Vec2 pixel = current.toPixels(corner);
        left |= pixel.x > current.clip.left;
        top |= pixel.y > current.clip.top;
        right |= pixel.x < current.clip.right;
        bottom |= pixel.y < current.clip.bottom;
    }
    return left && top && right && bottom;
}

void Painter::addTextured(const std::shared_ptr<Texture>& texture, const Rect& part, const Quad& quad, Pixel tint,
                          Blend blend) {
    use(texture, blend);
    const Quad source = cornersOf(part);
    // Two triangles sharing the diagonal from 0 to 2. `Opacity::covers` recognises upright
    // rectangles by exactly this order.
    for (const int corner : {0, 1, 2, 0, 2, 3})
        addVertex(quad.corners[corner], tint, source.corners[corner]);
}

void Painter::addTriangle(const Corner& a, const Corner& b, const Corner& c, Blend blend) {
    use(nullptr, blend);
    for (const Corner* corner : {&a, &b, &c})
        addVertex(corner->position, corner->colour);
}

void Painter::addQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, Blend blend) {
    addTriangle(a, b, c, blend);
    addTriangle(a, c, d, blend);
}

void Painter::flush() {
    if (vertices.empty())
        return;
    state.clip = current.clip;
    renderer.draw(current.target, state, vertices);
    vertices.clear();
    // Lets go of the texture, so that an idle painter doesn't keep it alive.
    state.texture.reset();
}

void Painter::use(const std::shared_ptr<Texture>& texture, Blend blend) {
    if (texture == state.texture && blend == state.blend)
        return;
    // Must precede the new state, since the batch is drawn with the old.
    flush();
    state.texture = texture;
    state.blend = blend;
}

void Painter::addVertex(Vec2 position, Pixel colour, Vec2 texturePoint) {
    const Vec2 pixel = current.toPixels(position);
    vertices.push_back({float(pixel.x), float(pixel.y), colour, float(texturePoint.x), float(texturePoint.y)});
}

} // namespace engine
