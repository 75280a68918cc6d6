/*
 * Draws outlined text by painting it repeatedly at small offsets. Each public variant gives
 * `outlined` a lambda that paints the text once, be it straight, wrapped, rotated or curved, while
 * `outlined` sets the font and the colours. `InitEnums` has to fill the shared `font` map
 * beforehand, because `TextFont` ends in `at`, which throws for a missing size.
 */
#include "core/draw_text.h"

#include "core/game_data.h"
#include "core/values.h"

namespace tobrik {

namespace {

/// Calls `paint` with an offset: eight times around the text in the outline's colour, then once in its own.
void outlined(Canvas& canvas, Colour outline, Colour colour, int size, int extraWidth, auto paint) {
    draw_set_troika(canvas, size);
    // Whole-number division: size 16 gives 20 / 10 = 2 and size 40 gives 4, plus `extraWidth`. A
    // sum of 0 or less draws no outline.
    const int width = extraWidth + (size + 4) / 10;
    if (gameData->drawTextOutline && width > 0) {
        canvas.colour = outline;
        for (int dx : {-width, 0, width})
            for (int dy : {-width, 0, width})
                if (dx != 0 || dy != 0)
                    paint(Vec2(dx, dy));
    }
    // The text itself goes last, so that it covers the outline's copies.
    canvas.colour = colour;
    paint(Vec2());
}

/// The characters of a UTF-8 text, each with all of its bytes.
std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (char byte : text) {
        // Bytes of the form 10xxxxxx continue a character, so a two-byte letter stays one entry. A
        // stray one at the start opens an entry, since there is none yet to append to.
        const bool continues = (byte & 0xC0) == 0x80;
        if (!continues || result.empty())
            result.emplace_back();
        result.back() += byte;
    }
    return result;
}

} // namespace

void InitEnums() {
    for (int size : {16, 24, 32, 40, 56, 96})
        font[size] = {engine::Typeface::Text, size};
}

Font TextFont(int size) {
    // Size 30 gives 3.75, rounded to 4, and so 32. Size 72 gives 9, which is cut to 5, and so 40.
    if (!font.contains(size))
        size = minmax(roundToInt(size / 8.0), 2, 5) * 8;
    return font.at(size);
}

int draw_set_troika(Canvas& canvas, int size) {
    canvas.font = TextFont(size);
    return canvas.font.size;
}

void draw_text_outline(Canvas& canvas, Vec2 position, std::string_view text, Colour outline, Colour colour, int size,
                       int extraWidth) {
    outlined(canvas, outline, colour, size, extraWidth, [&](Vec2 offset) { canvas.text(position + offset, text); });
}

void draw_text_outline(Canvas& canvas, Vec2 position, std::string_view text, const TextStyle& style) {
    draw_text_outline(canvas, position, text, style.styleBack, style.styleFront, style.styleSize);
}

void draw_text_outline_ext(Canvas& canvas, Vec2 position, std::string_view text, Colour outline, Colour colour,
                           int size, double separation, double wrapWidth) {
    const engine::TextFlow flow = {std::max(wrapWidth, 0.0), std::max(separation, 0.0)};
    outlined(canvas, outline, colour, size, 0, [&](Vec2 offset) { canvas.text(position + offset, text, flow); });
}

void draw_text_outline_rot(Canvas& canvas, Vec2 position, std::string_view text, Colour outline, Colour colour,
                           int size, double angle) {
    outlined(canvas, outline, colour, size, 0, [&](Vec2 offset) { canvas.text(position + offset, text, {}, angle); });
}

void draw_text_curved(Canvas& canvas, Vec2 centre, std::string_view text, double radius, double arcAngle,
                      double arcDirection, Vec2 offset) {
    canvas.alignCentre();
    const auto letters = characters(text);
    const Vec2 middle = centre + offset + Vec2(2, 2);
    // The step is added before a letter is drawn. Four letters over 80 degrees at direction 90
    // start from 50 and stand at 70, 90, 110 and 130.
    double direction = arcDirection - arcAngle / 2;
    for (const std::string& letter : letters) {
        // Directions run clockwise from the left, so that the text reads from left to right over the top.
        direction += arcAngle / static_cast<double>(letters.size());
        // A letter at direction 90 stands upright, and one at 70 is turned by 20 degrees.
        // `remainder` keeps the angle within -180 to 180.
        canvas.text(middle + polar(radius, 180 - direction), letter, {}, std::remainder(90 - direction, 360));
    }
}

void draw_text_outline_curved(Canvas& canvas, Vec2 centre, std::string_view text, double radius, double arcAngle,
                              double arcDirection, Colour outline, Colour colour, int size) {
    outlined(canvas, outline, colour, size, 0,
             [&](Vec2 offset) { draw_text_curved(canvas, centre, text, radius, arcAngle, arcDirection, offset); });
}

} // namespace tobrik
