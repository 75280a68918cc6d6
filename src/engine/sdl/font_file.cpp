#include "engine/sdl/font_file.h"

#include "engine/runtime.h"
#include "engine/sdl/owned.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>

namespace engine::sdl {
namespace {

/// Measures are taken at a size at which rounding to pixels doesn't matter.
constexpr int MeasuringSize = 1000;
constexpr double InklessAdvance = 0.5;
/// The text font's own blank is so narrow that outlined words run together.
constexpr double NarrowestBlank = 0.26;

bool isControl(char32_t character) {
    return character < ' ';
}

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

} // namespace

struct FontFile::Faces {
    using Face = Owned<TTF_Font, TTF_CloseFont>;

    explicit Faces(std::string content) : bytes(std::move(content)), measuring(open()), drawing(open()) {}

    Face open() const {
        Face face(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE, MeasuringSize));
        if (face)
            TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        return face;
    }

    /// The character, or what stands in for one that the typeface lacks.
    char16_t shown(char32_t character) const {
        return character <= 0xFFFF && TTF_GlyphIsProvided32(measuring.get(), character) ? char16_t(character) : u'?';
    }

    Library library;
    std::string bytes;
    Face measuring;
    Face drawing;
    int drawingSize = MeasuringSize;
};

FontFile::FontFile(const Path& path) : faces(std::make_unique<Faces>(readFile(path).value_or(""))) {
    if (!faces->measuring || !faces->drawing) {
        log(fmt::format("The font {} is missing or broken", path.name));
        faces.reset();
        return;
    }
    int top = 0;
    TTF_GlyphMetrics32(faces->measuring.get(), 'E', nullptr, nullptr, nullptr, &top, nullptr);
    capitalEms = double(top) / MeasuringSize;
    lineEms = double(TTF_FontLineSkip(faces->measuring.get())) / MeasuringSize;
}

FontFile::~FontFile() = default;

double FontFile::advance(char32_t character) {
    if (isControl(character))
        return 0;
    if (!faces)
        return InklessAdvance;
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(faces->measuring.get(), faces->shown(character), nullptr, nullptr, nullptr, nullptr,
                           &pixels);
        entry->second = std::max(double(pixels) / MeasuringSize, character == ' ' ? NarrowestBlank : 0);
    }
    return entry->second;
}

// SDL_ttf's own kerning query reads only the old kind of table, which the text font lacks. Its layout reads both, so
// the kerning is what a pair measures beyond its two characters.
double FontFile::kerning(char32_t left, char32_t right) {
    if (!faces || isControl(left) || isControl(right) || left == ' ' || right == ' ')
        return 0;
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t(left) << 32 | right);
    if (isNew) {
        const char32_t pair[] = {left, right};
        entry->second = widthBetweenBars({pair, 2}) - widthBetweenBars({}) - advance(left) - advance(right);
    }
    return entry->second;
}

/// The bars keep ink that overhangs a character out of the measure.
double FontFile::widthBetweenBars(std::u32string_view characters) const {
    std::vector<Uint16> text = {'|'};
    for (const char32_t character : characters)
        text.push_back(faces->shown(character));
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(faces->measuring.get(), text.data(), &width, nullptr);
    return double(width) / MeasuringSize;
}

GlyphImage FontFile::rasterise(char32_t character, int emPixels) {
    if (!faces || isControl(character))
        return {};
    TTF_Font* face = faces->drawing.get();
    if (faces->drawingSize != emPixels)
        TTF_SetFontSize(face, faces->drawingSize = emPixels);

    const char16_t shown = faces->shown(character);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(face, shown, &left, &right, &bottom, &top, nullptr);
    // The pixels of a shaded rendering are its coverage.
    const Owned<SDL_Surface, SDL_FreeSurface> line(
        TTF_RenderGlyph32_Shaded(face, shown, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!line)
        return {};

    // The rendering is a whole line high, and more if the ink sticks out of it.
    const int inkLeft = std::max(left, 0);
    const int inkTop = std::max(TTF_FontAscent(face) - top, 0);
    GlyphImage glyph = {
        std::min(right - left, line->w - inkLeft), std::min(top - bottom, line->h - inkTop), {left, -top}, {}};
    for (int y = 0; y < glyph.height && glyph.width > 0; ++y) {
        const std::uint8_t* row = static_cast<const std::uint8_t*>(line->pixels) + (inkTop + y) * line->pitch + inkLeft;
        glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.width);
    }
    return glyph;
}

} // namespace engine::sdl
