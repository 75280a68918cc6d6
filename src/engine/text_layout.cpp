/*
 * Decodes UTF-8 and splits text into lines by measuring it. size() goes through forEachLine to
 * takeLine, which cuts one line off the rest on each call and resets the rest after the last.
 * Lines are views into the caller's text, which must outlive the layout.
 */
#include "engine/text_layout.h"

#include "engine/glyphs.h"
#include "engine/graphics.h"

#include <algorithm>
#include <bit>

namespace engine {

char32_t takeCharacter(std::string_view& text) {
    const auto first = std::uint8_t(text.front());
    text.remove_prefix(1);
    if (first < 0x80)
        return first;

    const int length = std::countl_one(first);
    if (length < 2 || length > 4)
        return '?';
    // Keeps the payload bits: 0xC3 has two leading ones, so 0xC3 & 0x1F = 3, and a following 0xA9
    // makes 3 << 6 | 0x29 = 233, "é".
    char32_t character = first & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return '?';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character < 0x80 ? U'?' : character;
}

TextLayout::TextLayout(const Font& font, std::string_view text, const TextFlow& flow)
    : font(font), file(graphics().glyphs().file(font.typeface)), text(text), flow(flow) {}

double TextLayout::lineSpacing() const {
    return flow.lineSpacing > 0 ? flow.lineSpacing : font.lineHeight();
}

double TextLayout::baseline() const {
    return (file.lineHeight() + file.capitalHeight()) / 2 * font.size;
}

Vec2 TextLayout::size() const {
    if (text.empty())
        return {};
    double width = 0;
    int lines = 0;
    forEachLine([&](const Line& line) {
        width = std::max(width, line.width);
        ++lines;
    });
    // The last line counts with the font's height, not the spacing: 3 lines at 30 with a height of
    // 24 make 2 * 30 + 24 = 84.
    return {width, (lines - 1) * lineSpacing() + font.lineHeight()};
}

TextLayout::Line TextLayout::takeLine(std::optional<std::string_view>& rest) const {
    const std::string_view start = *rest;
    Line line;
    Line wholeWords; // Up to the last place where the line could break.
    char32_t previous = 0;
    for (std::string_view unread = start; !unread.empty();) {
        const char32_t character = takeCharacter(unread);
        if (character == '#' || character == '\n') {
            rest = unread;
            return line;
        }
        // Taken at the first space of a run, so trailing spaces add nothing to a wrapped line's
        // width.
        if (character == ' ' && previous != ' ')
            wholeWords = line;
        line.text = start.substr(0, start.size() - unread.size());
        line.width += (file.kerning(previous, character) + file.advance(character)) * font.size;
        // A word with no break before it runs past the width instead of being split.
        if (flow.wrapWidth > 0 && line.width > flow.wrapWidth && character != ' ' && !wholeWords.text.empty()) {
            rest = start.substr(start.find_first_not_of(' ', wholeWords.text.size()));
            return wholeWords;
        }
        previous = character;
    }
    rest.reset();
    return line;
}

} // namespace engine
