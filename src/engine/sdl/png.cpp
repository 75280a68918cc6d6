/*
 * Checks, decodes and encodes PNG pictures held in memory. An `Image` has its colours multiplied
 * by alpha while PNG stores them plain, so decoding multiplies and encoding divides. Decoding runs
 * the cheap chunk check first and gives an empty image if that fails.
 */
#include "engine/sdl/png.h"

#include "engine/sdl/owned.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace engine::sdl {
namespace {

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

// Copies the bytes because the offset need not be aligned. The caller makes sure that four bytes
// are there.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset) {
    std::uint32_t value;
    std::memcpy(&value, &bytes[offset], sizeof value);
    return SDL_SwapBE32(value);
}

/// Replaces the red, green and blue of each pixel that is not opaque.
void convertColours(Image& image, auto convert) {
    // Opaque pixels are the same in both forms. Clearing those with alpha 0 also keeps `encodePng`
    // from dividing by zero.
    for (Pixel *pixel = image.row(0), *end = image.row(image.height); pixel != end; ++pixel)
        if (const std::uint8_t alpha = pixel->alpha; alpha == 0)
            *pixel = {};
        else if (alpha < 255)
            *pixel = {convert(pixel->red, alpha), convert(pixel->green, alpha), convert(pixel->blue, alpha), alpha};
}

} // namespace

std::optional<Vec2> checkPng(std::string_view png) {
    // The length is given because the text contains zero bytes, at which it would otherwise end.
    constexpr std::string_view Start = {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    constexpr std::size_t SignatureSize = 8;
    // A chunk is its data's length, its type, its data, and a checksum of the type and the data.
    constexpr std::size_t Field = 4;
    if (!png.starts_with(Start))
        return std::nullopt;

    for (std::string_view rest = png.substr(SignatureSize); rest.size() >= 3 * Field;) {
        const std::size_t length = bigEndian(rest, 0);
        // The loop's condition keeps this subtraction from going below zero.
        if (length > rest.size() - 3 * Field)
            break;
        // For a length of 13, the type and data are bytes 4 to 20, the checksum starts at 21 and
        // the next chunk at 25.
        const std::string_view checked = rest.substr(Field, Field + length);
        if (crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size()) !=
            bigEndian(rest, 2 * Field + length))
            break;
        // The header chunk has passed its checksum by now, so the width and height right after
        // `Start` are present.
        if (checked.starts_with("IEND"))
            return Vec2(bigEndian(png, Start.size()), bigEndian(png, Start.size() + Field));
        rest.remove_prefix(3 * Field + length);
    }
    return std::nullopt;
}

Image decodePng(std::string_view png) {
    if (!checkPng(png))
        return {};
    OwnedSurface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), int(png.size())), SDL_TRUE, "PNG"));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};

    Image image(surface->w, surface->h);
    // Row by row, since SDL may pad the surface's rows.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.row(y), static_cast<const char*>(surface->pixels) + std::size_t(y) * surface->pitch,
                    image.width * sizeof(Pixel));
    // Red 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
    convertColours(image, [](int value, int alpha) { return std::uint8_t((value * alpha + 127) / 255); });
    return image;
}

std::optional<std::string> encodePng(Image image) {
    if (image.empty())
        return std::nullopt;
    // Red 100 at alpha 128 gives 25564 / 128 = 199, so a round trip can lose a little. The cap
    // catches colours greater than their alpha.
    convertColours(image,
                   [](int value, int alpha) { return std::uint8_t(std::min((value * 255 + alpha / 2) / alpha, 255)); });
    // The surface borrows the image's pixels, so the image must outlive it.
    const OwnedSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        image.row(0), image.width, image.height, 32, image.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    // Room for a picture that doesn't compress at all.
    std::string png(image.pixels.size() * (sizeof(Pixel) + 2) + 1024, '\0');
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(png.data(), int(png.size())));
    // SDL_FALSE leaves the stream open, as its position is still needed for the length.
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0)
        return std::nullopt;
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

} // namespace engine::sdl
