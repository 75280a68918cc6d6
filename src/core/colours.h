#pragma once

#include "core/prelude.h"

namespace tobrik {

/// Characters that are not hexadecimal digits are passed over.
std::uint64_t hex_to_dec(std::string_view digits);
/// From "#RRGGBB", with or without the "#".
Colour hex_to_color(std::string_view text);
/// Swaps red and blue.
Colour rgb_to_bgr(Colour colour);

} // namespace tobrik
