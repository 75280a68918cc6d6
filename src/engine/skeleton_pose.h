#pragma once

#include "engine/skeleton_data.h"

#include <optional>

namespace engine {

/// A skeleton at one moment: how each bone is held, where that puts it, and what the slots have been told to show.
/// Only making one allocates.
class SkeletonPose {
public:
    /// A bone in figure coordinates.
    struct Placed {
        Vec2 position;
        double angle = 0;
        Vec2 scale = {1, 1};    ///< What its children inherit.
        Vec2 ownScale = {1, 1}; ///< With its stretch.
        double opacity = 1;

        /// Where the point lies that is drawn this far from the joint.
        Vec2 carry(Vec2 offset) const { return position + rotated(offset * ownScale, angle); }
        /// -1 if the bone is seen in a mirror, which makes its children turn the other way.
        double handedness() const { return scale.x * scale.y < 0 ? -1 : 1; }
    };

    explicit SkeletonPose(const SkeletonData& data);

    /// Takes the pose that the animation has at that frame. `scratch` is overwritten.
    void sample(const SkeletonData::Animation& animation, double frame, SkeletonPose& scratch);
    /// Goes that fraction of the way to another pose, keeping its own pictures.
    void blendToward(const SkeletonPose& other, double fraction);

    const Placed& bone(int index) const { return placed[index]; }
    /// The picture, or `SkeletonData::None`, that the pose gives the slot; nothing if it leaves that to the skin.
    std::optional<int> picture(int slot) const { return pictures[slot]; }

private:
    /// A bone against its parent. `place` works an aim or a reach out into turns and stretches, so two poses that
    /// don't share one can still be blended.
    struct Held {
        double turn = 0;
        Vec2 move;
        Vec2 scale = {1, 1};
        Vec2 stretch = {1, 1};
        double opacity = 1;
        std::optional<double> aim;
        int reachOn = SkeletonData::None;
        Vec2 reach;
        double bend = 1;
    };

    void takeKey(const SkeletonData::Key& key, const SkeletonData::Animation& animation, double frame);
    void apply(const SkeletonData::Setting& setting, double fraction = 1);
    void swing(const SkeletonData::Setting& setting, double amount);
    void letGo(int bone);
    void place();
    void solveLimb(int upper, const Placed& parent);

    const SkeletonData* data;
    std::vector<Held> held;
    std::vector<Placed> placed;
    std::vector<std::optional<int>> pictures;
};

/// How far along an eased move is, when that fraction of its time has passed.
double eased(SkeletonData::Ease ease, double time);

} // namespace engine
