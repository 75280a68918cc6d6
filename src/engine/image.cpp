/*
 * Halves an image by averaging blocks of two by two pixels, repeating the last row or column where
 * a side is odd.
 */
#include "engine/image.h"

#include <algorithm>

namespace engine {

Image Image::halved() const {
    Image half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = row(2 * y);
        const Pixel* lower = row(std::min(2 * y + 1, height - 1));
        Pixel* out = half.row(y);
        for (int left = 0; left < width; left += 2) {
            const int right = left + 1 < width ? left + 1 : left;
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                // Adding 2 rounds to the nearest: 1, 1, 2 and 2 give 8 / 4 = 2, not 1.
                return std::uint8_t(
                    (upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel + 2) /
                    4);
            };
            *out++ = {mean(&Pixel::red), mean(&Pixel::green), mean(&Pixel::blue), mean(&Pixel::alpha)};
        }
    }
    return half;
}

} // namespace engine
