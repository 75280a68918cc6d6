#pragma once

#include <cstdint>

namespace engine {

/// An opaque colour, packed with red in the low byte.
struct Colour {
    std::uint32_t bgr = 0;

    constexpr int red() const { return bgr & 0xFF; }
    constexpr int green() const { return bgr >> 8 & 0xFF; }
    constexpr int blue() const { return bgr >> 16 & 0xFF; }
    constexpr bool operator==(const Colour&) const = default;
};

constexpr Colour rgb(int red, int green, int blue) {
    return {static_cast<std::uint32_t>(red | green << 8 | blue << 16)};
}

/// The colour written red first, as in 0xFF8000 for orange.
constexpr Colour rgb(int hex) {
    return rgb(hex >> 16 & 0xFF, hex >> 8 & 0xFF, hex & 0xFF);
}

/// The colour that lies the given share, 0 to 1, of the way from one colour to another.
constexpr Colour mix(Colour from, Colour to, double share) {
    const auto channel = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
    return rgb(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

inline constexpr Colour White = rgb(0xFFFFFF);
inline constexpr Colour Black = rgb(0x000000);
inline constexpr Colour Grey = rgb(0x808080);
inline constexpr Colour DarkGrey = rgb(0x404040);
inline constexpr Colour Red = rgb(0xFF0000);
inline constexpr Colour Green = rgb(0x00FF00);
inline constexpr Colour Blue = rgb(0x0000FF);
inline constexpr Colour Yellow = rgb(0xFFFF00);
inline constexpr Colour Cyan = rgb(0x00FFFF);
inline constexpr Colour Magenta = rgb(0xFF00FF);

} // namespace engine
