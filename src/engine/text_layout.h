#pragma once

#include "engine/font.h"
#include "engine/sdl/font_file.h"

#include <optional>

namespace engine {

/// Takes the first character off a UTF-8 text that is not empty. A byte that starts no character reads as "?".
char32_t takeCharacter(std::string_view& text);

/// Breaks a text into lines and places their characters, in room pixels, without allocating.
class TextLayout {
public:
    struct Line {
        std::string_view text;
        double width = 0;
    };

    TextLayout(const Font& font, std::string_view text, const TextFlow& flow);

    double lineSpacing() const;
    /// From the top of a line. It centres the capitals in the line's height.
    double baseline() const;
    /// Of the whole text; 0 by 0 for an empty one.
    Vec2 size() const;

    template <typename Visitor>
    void forEachLine(Visitor visit) const {
        for (std::optional<std::string_view> rest = text; rest;)
            visit(takeLine(rest));
    }

    /// Visits each character with its distance from the start of the line.
    template <typename Visitor>
    void forEachCharacter(const Line& line, Visitor visit) const {
        double x = 0;
        char32_t previous = 0;
        for (std::string_view rest = line.text; !rest.empty();) {
            const char32_t character = takeCharacter(rest);
            x += file.kerning(previous, character) * font.size;
            visit(character, x);
            x += file.advance(character) * font.size;
            previous = character;
        }
    }

private:
    /// Leaves nothing in `rest` after the last line.
    Line takeLine(std::optional<std::string_view>& rest) const;

    Font font;
    sdl::FontFile& file;
    std::string_view text;
    TextFlow flow;
};

} // namespace engine
