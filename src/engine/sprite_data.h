#pragma once

#include "engine/picture.h"

namespace engine {

/// What the copies of a sprite share.
struct SpriteData {
    struct Frame {
        std::shared_ptr<Picture> picture; ///< A baked sprite's is made when it is first drawn.
        bool leftOut = false;
    };

    /// A sprite of one frame that is all box, with its origin in the top left corner.
    static std::shared_ptr<SpriteData> of(std::shared_ptr<Picture> picture, Vec2 size);

    /// The frame's number wraps round. Null if there is nothing to draw.
    const std::shared_ptr<Picture>& picture(int frame);

    std::string name;
    Vec2 size;
    Vec2 origin;
    Rect box;
    double density = 1;
    std::vector<Frame> frames;
    bool skeletonUnread = false;
    std::shared_ptr<const SkeletonData> skeleton;
};

} // namespace engine
