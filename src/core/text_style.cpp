/*
 * Reads a style text into a TextStyle; a size that isn't a number leaves the old size in place.
 */
#include "core/text_style.h"

#include "core/colours.h"
#include "core/strings.h"
#include "core/values.h"

namespace tobrik {

void SetStyle(TextStyle& style, std::string_view styleText) {
    const auto parts = string_split(styleText);
    if (parts.size() == 3)
        style = {roundToInt(string_number(parts[0], style.styleSize)), hex_to_color(parts[1]), hex_to_color(parts[2])};
}

} // namespace tobrik
