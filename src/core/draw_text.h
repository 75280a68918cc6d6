#pragma once

#include "core/text_style.h"

#include <map>

// Outlined text. The canvas's alignment and opacity apply, "#" breaks a line, and the text's font and colour stay set.
namespace tobrik {

/// The text fonts, by pixel size.
inline std::map<int, Font> font;
void InitEnums();

/// The font that stands for a pixel size: 56 and 96 have their own, any other gets the nearest of 16, 24, 32 and 40.
Font TextFont(int size);
/// Selects that font and gives its size.
int draw_set_troika(Canvas& canvas, int size);

void draw_text_outline(Canvas& canvas, Vec2 position, std::string_view text, Colour outline, Colour colour, int size,
                       int extraWidth = 0);
void draw_text_outline(Canvas& canvas, Vec2 position, std::string_view text, const TextStyle& style);
/// Wrapped at a width. A separation of 0 or less is the font's own line height.
void draw_text_outline_ext(Canvas& canvas, Vec2 position, std::string_view text, Colour outline, Colour colour,
                           int size, double separation, double wrapWidth);
void draw_text_outline_rot(Canvas& canvas, Vec2 position, std::string_view text, Colour outline, Colour colour,
                           int size, double angle);

/// Spreads the letters over `arcAngle` degrees of a circle; at direction 90 they run over its top. Leaves the alignment
/// centred.
void draw_text_curved(Canvas& canvas, Vec2 centre, std::string_view text, double radius, double arcAngle,
                      double arcDirection, Vec2 offset = {});
void draw_text_outline_curved(Canvas& canvas, Vec2 centre, std::string_view text, double radius, double arcAngle,
                              double arcDirection, Colour outline, Colour colour, int size);

} // namespace tobrik
