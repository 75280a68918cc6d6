#include "engine/font.h"

#include "engine/glyphs.h"
#include "engine/graphics.h"
#include "engine/text_layout.h"

namespace engine {

double Font::lineHeight() const {
    return graphics().glyphs().file(typeface).lineHeight() * size;
}

Vec2 Font::measure(std::string_view text, const TextFlow& flow) const {
    return TextLayout(*this, text, flow).size();
}

} // namespace engine
