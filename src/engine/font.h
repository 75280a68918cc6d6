#pragma once

#include "engine/geometry.h"

#include <string_view>

namespace engine {

enum class Typeface {
    Text,
    Clock, ///< Seven-segment digits.
};

/// How a text is broken into lines. A "#" always breaks.
struct TextFlow {
    double wrapWidth = 0;   ///< Lines break at blanks to stay within this; 0 for no wrapping.
    double lineSpacing = 0; ///< 0 for the font's own.
};

/// A typeface at a size in room pixels. Texts are UTF-8.
struct Font {
    Typeface typeface = Typeface::Text;
    int size = 16;

    double lineHeight() const;
    Vec2 measure(std::string_view text, const TextFlow& flow = {}) const;
    bool operator==(const Font&) const = default;
};

} // namespace engine
