#pragma once

#include "engine/renderer.h"

namespace engine {

/// Where a picture is opaque, so that a renderer can tell what it draws that hides all that lies under it.
struct Opacity {
    /// A block of opaque pixels about the middle, such as the inside of a panel with rounded corners: the run through
    /// the middle pixel along the middle row, grown up and down for as long as whole rows of it are opaque. All of a
    /// picture with no transparent pixel; nothing if the middle pixel is not opaque.
    static Opacity of(const Image& image);
    /// Plain colour, which is as opaque as the colours of the corners.
    static Opacity plain() { return {1, 1, {0, 0, 1, 1}}; }

    /// Whether every pixel that the triangles put within the clip would hide what lies under it, so that blending
    /// would change none of them. Where only a block is known to be opaque, that is told for a rectangle upright on
    /// the screen and in the picture, as sprites are drawn, whose part within the clip shows only pixels of the block.
    bool covers(const DrawState& state, std::span<const Vertex> vertices) const;

    int width = 0;
    int height = 0;
    PixelRect opaque; ///< Nothing is known to be opaque by default.
};

} // namespace engine
