#pragma once

#include "engine/geometry.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a skeleton file says, shared by every figure that uses it. Its lists refer to each other by index.
struct SkeletonData {
    static constexpr int None = -1;

    /// A parent always comes before its children.
    struct Bone {
        std::string name;
        int parent = None;
        Vec2 joint;
        /// For a shoulder or a hip: the hand or foot, two bones down, that some pose makes reach.
        int limbEnd = None;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        int picture = None;
        /// Whether its pictures were drawn for the figure's other side.
        bool mirrored = false;
        /// The drawing that its pictures come from, unless they name another.
        std::string drawing;
    };

    /// One group of a drawing.
    struct Picture {
        std::string name;    ///< The baked sprite's: "hero/adult/head".
        std::string drawing; ///< "hero/adult.svg".
        std::string group;   ///< "head".
        std::string place;   ///< The file and line that first named it.
    };

    enum class Channel { Turn, Aim, Move, Scale, Stretch, Fade, Reach, Bend, Show };

    /// One thing that a pose says about one bone, or for `Show` about one slot.
    struct Setting {
        Channel channel = Channel::Turn;
        int target = 0;
        Vec2 value;
        /// The bone that a reach is measured on, or the picture that is shown.
        int other = None;
    };
    /// A later setting outranks an earlier one.
    using Settings = std::vector<Setting>;

    struct Skin {
        std::string name;
        Settings pictures;
    };

    enum class Ease { Smooth, Linear, In, Out, Back, Snap };

    struct Key {
        double frame = 0;
        /// How the figure gets here from the key before.
        Ease ease = Ease::Smooth;
        Settings settings;
    };

    /// Settings laid over the keys for a span of frames.
    struct Overlay {
        double from = 0;
        double to = 0;
        Settings settings;
    };

    /// Settings that swing to and fro about whatever the keys say.
    struct Wave : Overlay {
        double period = 1;
        double delay = 0;
    };

    struct Animation {
        std::string name;
        double frames = 1;
        bool reversed = false;
        /// In rising order, from frame 0 to the last frame.
        std::vector<Key> keys;
        std::vector<Overlay> overlays;
        std::vector<Wave> waves;
    };

    /// What the skeleton measures as a sprite, from its origin.
    Rect size;
    /// Room pixels to a unit of the drawing.
    double zoom = 1;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    /// The slots from back to front.
    std::vector<int> drawOrder;
    std::vector<Picture> pictures;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    int firstAnimation = None;
};

/// Where the item of that name stands in one of a skeleton's lists, or `SkeletonData::None`.
template <typename Item>
int indexOfNamed(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? SkeletonData::None : static_cast<int>(found - items.begin());
}

} // namespace engine
