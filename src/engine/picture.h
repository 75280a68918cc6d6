#pragma once

#include "engine/renderer.h"

#include <array>

namespace engine {

/// The pixels of one frame of a sprite. Smaller copies are made as they are needed, since a texture that is shrunk to
/// less than half its size shimmers.
class Picture {
public:
    /// `density` of the source's pixels make one room pixel.
    Picture(std::function<Image()> source, double density) : density(density), source(std::move(source)) {}
    /// What the renderer has drawn into a target.
    Picture(Renderer& renderer, const std::shared_ptr<Texture>& target, double density);

    /// The copy that suits showing one room pixel of the picture on that many pixels.
    const std::shared_ptr<Texture>& textureFor(double shownDensity);

private:
    double density;
    std::function<Image()> source;
    std::array<std::shared_ptr<Texture>, 4> levels; ///< Each is half the size of the one before.
};

} // namespace engine
