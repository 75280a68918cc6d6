#pragma once

#include "core/prelude.h"

namespace tobrik {

/// The size and colours of an outlined text.
struct TextStyle {
    int styleSize = 16;
    Colour styleFront = White;
    Colour styleBack = Black; ///< The outline.

    bool operator==(const TextStyle&) const = default;
};

/// Applies a style text such as "16|#FFFFFF|#000000". One that hasn't three parts changes nothing.
void SetStyle(TextStyle& style, std::string_view styleText);

} // namespace tobrik
