#pragma once

#include <cmath>
#include <numbers>
#include <type_traits>

namespace engine {

template <typename T>
concept Number = std::is_arithmetic_v<T>;

/// A point, a size or a scale. On the screen x grows to the right and y downward.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    template <Number X, Number Y>
    constexpr Vec2(X x, Y y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}
    constexpr explicit Vec2(double x) : x(x) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    double length() const { return std::hypot(x, y); }
};

/// The same scale on both axes.
constexpr Vec2 uniform(double scale) {
    return {scale, scale};
}

/// An upright rectangle. Its edges count as inside it.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr Rect() = default;
    template <Number L, Number T, Number R, Number B>
    constexpr Rect(L left, T top, R right, B bottom)
        : left(static_cast<double>(left)), top(static_cast<double>(top)), right(static_cast<double>(right)),
          bottom(static_cast<double>(bottom)) {}

    static constexpr Rect at(Vec2 topLeft, Vec2 size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y};
    }
    static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 topLeft() const { return {left, top}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    constexpr bool overlaps(const Rect& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Angles and headings are in degrees, counter-clockwise as seen on the screen: 0 points right and 90 up.

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The step of the given length along a heading.
inline Vec2 polar(double length, double heading) {
    return {length * std::cos(radians(heading)), -length * std::sin(radians(heading))};
}

/// Where a step points, from 0 up to 360. No step at all points to 0.
inline double headingOf(Vec2 step) {
    if (step == Vec2{})
        return 0;
    return std::fmod(std::atan2(-step.y, step.x) / radians(1) + 360, 360);
}

inline Vec2 rotated(Vec2 point, double angle) {
    return polar(point.x, angle) + polar(point.y, angle - 90);
}

/// The smallest rectangle that holds both.
Rect united(const Rect& one, const Rect& other);

/// The upright box around a rectangle that is scaled and turned about (0, 0) and then moved to a position.
Rect placed(const Rect& rect, Vec2 position, Vec2 scale, double angle);

} // namespace engine
