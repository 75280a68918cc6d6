/*
 * Parses hexadecimal text into colours and swaps colour channels.
 */
#include "core/colours.h"

#include <charconv>

namespace tobrik {

std::uint64_t hex_to_dec(std::string_view digits) {
    std::uint64_t value = 0;
    // Each character is parsed alone: "#1F" skips the "#" and gives 1 * 16 + 15 = 31.
    for (const char& character : digits)
        if (unsigned digit = 0; std::from_chars(&character, &character + 1, digit, 16).ec == std::errc())
            value = value * 16 + digit;
    return value;
}

Colour hex_to_color(std::string_view text) {
    // The mask keeps the last six digits of a longer text.
    return rgb(static_cast<int>(hex_to_dec(text) & 0xFFFFFF));
}

Colour rgb_to_bgr(Colour colour) {
    return rgb(colour.blue(), colour.green(), colour.red());
}

} // namespace tobrik
