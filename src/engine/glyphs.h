#pragma once

#include "engine/renderer.h"
#include "engine/sdl/font_file.h"

#include <array>
#include <unordered_map>

namespace engine {

/// A character's picture, at one size.
struct Glyph {
    std::shared_ptr<Texture> page; ///< Null for a character without ink.
    Rect part;                     ///< Of the page, from 0 to 1.
    Rect box;                      ///< In ems, from the pen's place on the baseline.
};

/// The typefaces, and the characters that have been drawn so far, packed into a few textures.
class Glyphs {
public:
    /// Opened when first asked for.
    sdl::FontFile& file(Typeface typeface);
    /// The character as it is best shown at that many pixels to the em.
    const Glyph& glyph(Typeface typeface, char32_t character, double emPixels);
    /// Starts afresh if texts of ever new sizes have filled too many pages.
    void trim();

private:
    Glyph pack(const sdl::GlyphImage& glyph, double emPixels);
    void startPage();

    std::array<std::unique_ptr<sdl::FontFile>, 2> files;
    std::unordered_map<std::uint64_t, Glyph> packed;

    // The page that is being filled, shelf by shelf. Full ones keep only their coverage, a byte a pixel.
    std::shared_ptr<Texture> page;
    std::shared_ptr<std::vector<std::uint8_t>> coverage;
    int pageCount = 0;
    int shelfLeft = 0;
    int shelfTop = 0;
    int shelfBottom = 0;
};

} // namespace engine
