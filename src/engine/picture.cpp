#include "engine/picture.h"

namespace engine {

Picture::Picture(Renderer& renderer, const std::shared_ptr<Texture>& target, double density)
    : density(density), source([&renderer, target] { return renderer.read(*target); }), levels{target} {}

const std::shared_ptr<Texture>& Picture::textureFor(double shownDensity) {
    // A little under a half, so that rounding can't flip a picture shown at exactly half size between two levels.
    constexpr double SmallestScale = 0.49;
    std::size_t level = 0;
    for (double scale = shownDensity / density; scale < SmallestScale && level + 1 < levels.size(); scale *= 2)
        ++level;

    if (!levels[level])
        levels[level] = std::make_shared<Texture>([source = source, level] {
            Image image = source();
            for (std::size_t i = 0; i < level; ++i)
                image = image.halved();
            return image;
        });
    return levels[level];
}

} // namespace engine
