#pragma once

#include "engine/files.h"
#include "engine/geometry.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine::sdl {

/// How much of each pixel a character covers, row by row.
struct GlyphImage {
    int width = 0;
    int height = 0;
    Vec2 topLeft; ///< From the pen's place on the baseline.
    std::vector<std::uint8_t> coverage;
};

/// A typeface's measures, in ems and so the same on every display, and its characters' pictures. A file that can't be
/// read is logged; its characters then take up room but have no ink.
class FontFile {
public:
    explicit FontFile(const Path& path);
    ~FontFile();

    double lineHeight() const { return lineEms; }
    double capitalHeight() const { return capitalEms; }
    double advance(char32_t character);
    /// What is added to the gap between two characters. `left` is 0 at the start of a line.
    double kerning(char32_t left, char32_t right);

    GlyphImage rasterise(char32_t character, int emPixels);

private:
    struct Faces;

    double widthBetweenBars(std::u32string_view characters) const;

    std::unique_ptr<Faces> faces; ///< Null if the file can't be read.
    double lineEms = 1.25;
    double capitalEms = 0.7;
    std::unordered_map<char32_t, double> advances;
    std::unordered_map<std::uint64_t, double> kernings;
};

} // namespace engine::sdl
