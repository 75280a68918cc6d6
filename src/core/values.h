#pragma once

#include "core/prelude.h"

#include <algorithm>
#include <limits>

namespace tobrik {

/// Unlike `std::clamp` it mixes number types and allows `low` above `high`, which gives `high`.
template <engine::Number V, engine::Number L, engine::Number H>
constexpr auto minmax(V value, L low, H high) {
    using Common = std::common_type_t<V, L, H>;
    return std::min<Common>(std::max<Common>(value, low), high);
}

/// The nearest whole number that an int can hold.
inline int roundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(minmax(std::round(value), Limits::min(), Limits::max()));
}

/// Whether a die with that many sides comes up with the value.
inline bool dice_roll(int sides, int value) {
    return randomInt(1, sides) == value;
}

/// Any one of the picture's frames, at random; 0 for a picture with none.
inline int randomFrame(const Sprite& sprite) {
    return randomInt(0, std::max(1, sprite.frameCount()) - 1);
}

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Vec3&) const = default;
};

/// In degrees from 0 up to 360, counter-clockwise on the screen.
inline double vec2_direction(Vec2 from, Vec2 to) {
    return headingOf(to - from);
}

inline double vec2_distance(Vec2 from, Vec2 to) {
    return (to - from).length();
}

template <typename T>
std::vector<T> array_add(std::vector<T> target, const std::vector<T>& values) {
    target.insert(target.end(), values.begin(), values.end());
    return target;
}

template <typename T>
std::vector<T> array_add(std::vector<T> target, std::type_identity_t<T> value) {
    target.push_back(std::move(value));
    return target;
}

} // namespace tobrik
