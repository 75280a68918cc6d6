/*
 * Gathers six bits per digit and gives out a byte whenever eight are there. Spare bits at the end
 * are dropped.
 */
#include "engine/base64.h"

namespace engine {

std::optional<std::string> decodeBase64(std::string_view text) {
    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr int BitsPerDigit = 6;
    constexpr int BitsPerByte = 8;

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    // Padding is cut off only at the end; a '=' further in fails as an unknown digit. An empty
    // text gives empty bytes, not a failure.
    for (const char letter : text.substr(0, text.find_last_not_of("=\r\n") + 1)) {
        if (letter == '\r' || letter == '\n')
            continue;
        const std::size_t digit = Digits.find(letter);
        if (digit == Digits.npos)
            return std::nullopt;
        bits = bits << BitsPerDigit | static_cast<unsigned>(digit);
        bitCount += BitsPerDigit;
        // "TWE=" holds 18 bits: two bytes, "Ma", and two spare bits.
        if (bitCount >= BitsPerByte) {
            bitCount -= BitsPerByte;
            bytes += static_cast<char>(bits >> bitCount & 0xFF);
        }
    }
    if (bitCount == BitsPerDigit) // A last digit by itself holds no whole byte.
        return std::nullopt;
    return bytes;
}

} // namespace engine
