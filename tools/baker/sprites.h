#pragma once

#include "svg.h"

namespace baker {

/// A sprite's section of `sprites/index.ini`.
struct SpriteEntry {
    std::string name;
    ViewBox view;
    /// What takes presses and collisions, in room pixels from the origin.
    PixelBox box;
    int frames = 1;
    double density = 1;
    bool skeleton = false;
    std::vector<int> emptyFrames = {};
};

void addToIndex(Bench& bench, const SpriteEntry& sprite);

} // namespace baker
