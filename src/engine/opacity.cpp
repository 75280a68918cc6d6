#include "engine/opacity.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::uint8_t Opaque = 255;

bool isOpaque(Pixel pixel) {
    return pixel.alpha == Opaque;
}

bool upright(std::span<const Vertex> vertices) {
    if (vertices.size() != 6)
        return false;
    // The corners in the order that the painter gives them: top left, top right, bottom right, top left, bottom right,
    // bottom left.
    const Vertex &a = vertices[0], &b = vertices[1], &c = vertices[2], &d = vertices[5];
    const auto same = [](const Vertex& one, const Vertex& other) {
        return one.x == other.x && one.y == other.y && one.u == other.u && one.v == other.v;
    };
    return a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x && a.v == b.v && b.u == c.u && c.v == d.v &&
           d.u == a.u && a.x != b.x && a.y != d.y && same(vertices[3], a) && same(vertices[4], c);
}

/// Along one side of a rectangle drawn from `edgeA` to `edgeB`, across which the picture's coordinates go from `a`
/// to `b`: whether what is drawn from `from` to `to` shows only the picture's pixels from `low` up to `high`, the
/// neighbours that the filter mixes in included.
bool showsOnly(double from, double to, double edgeA, double edgeB, double a, double b, int pixels, int low, int high) {
    // A pixel more on either side, for the rounding of the interpolation.
    constexpr int Spare = 1;
    const auto at = [&](double position) {
        return (a + (position - edgeA) / (edgeB - edgeA) * (b - a)) * pixels - 0.5;
    };
    const double least = std::min(at(from), at(to)), most = std::max(at(from), at(to));
    const int first = std::clamp(int(std::floor(least)) - Spare, 0, pixels - 1);
    const int last = std::clamp(int(std::floor(most)) + 1 + Spare, 0, pixels - 1);
    return first >= low && last < high;
}

} // namespace

Opacity Opacity::of(const Image& image) {
    Opacity opacity{image.width, image.height, {}};
    if (image.empty())
        return opacity;
    const int middle = image.height / 2;
    const Pixel* row = image.row(middle);
    int left = image.width / 2, right = left + 1;
    if (!isOpaque(row[left]))
        return opacity;
    while (left > 0 && isOpaque(row[left - 1]))
        --left;
    while (right < image.width && isOpaque(row[right]))
        ++right;
    const auto opaqueRow = [&](int y) { return std::all_of(image.row(y) + left, image.row(y) + right, isOpaque); };
    int top = middle, bottom = middle + 1;
    while (top > 0 && opaqueRow(top - 1))
        --top;
    while (bottom < image.height && opaqueRow(bottom))
        ++bottom;
    opacity.opaque = {left, top, right, bottom};
    return opacity;
}

bool Opacity::covers(const DrawState& state, std::span<const Vertex> vertices) const {
    if (state.blend != Blend::Normal || opaque.empty() ||
        !std::ranges::all_of(vertices, [](const Vertex& vertex) { return isOpaque(vertex.colour); }))
        return false;
    if (opaque == PixelRect{0, 0, width, height})
        return true;
    if (!upright(vertices))
        return false;
    // Only what falls within both the rectangle and the clip is drawn.
    const Vertex &a = vertices[0], &c = vertices[2];
    const double left = std::max(std::min(a.x, c.x), float(state.clip.left));
    const double right = std::min(std::max(a.x, c.x), float(state.clip.right));
    const double top = std::max(std::min(a.y, c.y), float(state.clip.top));
    const double bottom = std::min(std::max(a.y, c.y), float(state.clip.bottom));
    return left < right && top < bottom &&
           showsOnly(left, right, a.x, c.x, a.u, c.u, width, opaque.left, opaque.right) &&
           showsOnly(top, bottom, a.y, c.y, a.v, c.v, height, opaque.top, opaque.bottom);
}

} // namespace engine
