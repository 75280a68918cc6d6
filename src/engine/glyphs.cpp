/*
 * Draws characters on first request and packs them into shared square pages, so that later
 * requests are a map lookup. A request goes from glyph through the font file to pack, which copies
 * the coverage onto the current shelf and opens a page when none has room. The shelf position
 * belongs to the page being filled. References from glyph end when trim clears the map, so trim
 * belongs between frames.
 */
#include "engine/glyphs.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int PageSize = 512;
constexpr int MaxPages = 24;
/// Clear pixels around each glyph, for the filter to fade into.
constexpr int Margin = 1;

/// Small text is rasterised twice as fine as it is shown. That keeps it sharp wherever it falls between pixels, where
/// snapping it to them would make outlines lopsided and slow movement jerky.
int rasterSize(double emPixels) {
    constexpr double SmallText = 64;
    constexpr double Largest = PageSize * 0.6;
    return int(std::lround(std::fmin(std::fmax(emPixels <= SmallText ? 2 * emPixels : emPixels, 1), Largest)));
}

} // namespace

sdl::FontFile& Glyphs::file(Typeface typeface) {
    std::unique_ptr<sdl::FontFile>& file = files[int(typeface)];
    if (!file)
        file = std::make_unique<sdl::FontFile>(
            dataPath(typeface == Typeface::Clock ? "fonts/clock.ttf" : "fonts/text.otf"));
    return *file;
}

const Glyph& Glyphs::glyph(Typeface typeface, char32_t character, double emPixels) {
    const int size = rasterSize(emPixels);
    // The key holds the typeface from bit 48, the size from bit 32 and the character below. Sizes
    // end at 307, so they stay within their 16 bits.
    const auto [entry, isNew] =
        packed.try_emplace(std::uint64_t(typeface) << 48 | std::uint64_t(size) << 32 | character);
    if (isNew)
        entry->second = pack(file(typeface).rasterise(character, size), size);
    return entry->second;
}

void Glyphs::trim() {
    if (pageCount <= MaxPages)
        return;
    packed.clear();
    page.reset();
    pageCount = 0;
}

Glyph Glyphs::pack(const sdl::GlyphImage& glyph, double emPixels) {
    const int width = glyph.width + 2 * Margin;
    const int height = glyph.height + 2 * Margin;
    // A character without ink gets an empty entry, which is kept too, so it is not rasterised
    // again.
    if (glyph.coverage.empty() || width > PageSize || height > PageSize)
        return {};
    if (shelfLeft + width > PageSize) {
        shelfLeft = 0;
        shelfTop = shelfBottom;
    }
    // After a trim the page is null, and startPage also clears the old shelf position.
    if (!page || shelfTop + height > PageSize)
        startPage();

    for (int y = 0; y < glyph.height; ++y)
        std::copy_n(&glyph.coverage[y * glyph.width], glyph.width,
                    &(*coverage)[(shelfTop + Margin + y) * PageSize + shelfLeft + Margin]);
    page->invalidate();

    const Vec2 place = {shelfLeft, shelfTop};
    const Vec2 size = {width, height};
    shelfLeft += width;
    shelfBottom = std::max(shelfBottom, shelfTop + height);
    // The divisor is the rasterised size, not the one asked for, so doubling small text leaves its
    // box in ems unchanged.
    return {page, Rect::at(place / PageSize, size / PageSize),
            Rect::at((glyph.topLeft - uniform(Margin)) / emPixels, size / emPixels)};
}

void Glyphs::startPage() {
    coverage = std::make_shared<std::vector<std::uint8_t>>(PageSize * PageSize);
    page = std::make_shared<Texture>([coverage = coverage] {
        Image image(PageSize, PageSize);
        std::transform(coverage->data(), coverage->data() + coverage->size(), image.row(0), [](std::uint8_t ink) {
            return Pixel{ink, ink, ink, ink};
        });
        return image;
    });
    ++pageCount;
    shelfLeft = shelfTop = shelfBottom = 0;
}

} // namespace engine
