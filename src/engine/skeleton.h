#pragma once

#include "engine/canvas.h"

namespace engine {

/// Where a figure stands: its position, scale and angle in the room.
struct Placement {
    Vec2 position;
    Vec2 scale = {1, 1};
    double angle = 0;
};

/// A bone in the room, with the figure's placement and pose applied.
struct BoneState {
    double worldX = 0;
    double worldY = 0;
    double worldAngleX = 0; ///< Clockwise, unlike other angles: a picture on the bone is drawn at its negative.
    double worldScaleX = 1;
    double worldScaleY = 1;

    Vec2 position() const { return {worldX, worldY}; }
};

/// One figure's skeleton: its skin, its slots and the animation it plays.
class Skeleton {
public:
    /// In the skin "default", playing the first animation.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    ~Skeleton();

    std::vector<std::string> animationNames() const;
    bool hasAnimation(std::string_view name) const;
    /// In frames; 0 for an animation that the skeleton lacks.
    double frameCount(std::string_view name) const;

    /// Starts the animation at frame 0, crossfading from the one that plays. Setting the one that plays changes
    /// nothing. A name that the skeleton lacks is remembered as missing and leaves the current one playing.
    void setAnimation(std::string_view name);
    const std::string& animation() const;
    double frameCount() const { return frameCount(animation()); }
    double frame() const;
    /// Kept within the animation; `frameCount()` itself shows its last pose.
    void setFrame(double frame);
    /// Sets how long the crossfade from one animation to another takes. It is 0 until set.
    void setMix(std::string_view from, std::string_view to, double seconds);

    /// Moves the animation on by that many frames, and a crossfade by one game frame. True if the animation passed its
    /// end and began again.
    bool advance(double frames);

    /// Gives every slot that skin's attachment, emptied slots too.
    void setSkin(std::string_view name);
    /// Keeps the slot empty, whatever the animations say, until a skin is set.
    void emptySlot(std::string_view slot);

    std::optional<BoneState> bone(std::string_view name, const Placement& placement) const;
    /// The box around the posed figure, emptied slots included, since clothes stand in for them. Props, which the
    /// skin gives no picture, are left out.
    Rect bounds(const Placement& placement) const;
    void draw(Canvas& canvas, const Placement& placement, Colour tint, double alpha) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Reads the baked skeleton of that name; null, with a log line, if it is broken.
std::shared_ptr<const SkeletonData> loadSkeletonData(const std::string& name);

} // namespace engine
