#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// A colour already multiplied by its opacity, so that filtering and layering never darken an edge.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top; transparent at first.
struct Image {
    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    bool empty() const { return pixels.empty(); }
    Pixel* row(int y) { return pixels.data() + std::size_t(y) * width; }
    const Pixel* row(int y) const { return pixels.data() + std::size_t(y) * width; }

    /// At half the width and height, rounded up.
    Image halved() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace engine
