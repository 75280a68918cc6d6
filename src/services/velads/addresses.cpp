/*
 * Encodes text for use in a query, and tells whether an address has one of the accepted schemes.
 */
#include "services/velads/addresses.h"

#include "core/strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace tobrik {

std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char letter : text) {
        // This works byte by byte: a space becomes "%20", and "é" in UTF-8 becomes "%C3%A9". The
        // cast keeps bytes above 127 from being formatted as negative numbers.
        if (Unreserved.find(letter) != Unreserved.npos)
            encoded += letter;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return encoded;
}

bool IsWebOrStoreAddress(std::string_view address) {
    constexpr std::string_view Schemes[] = {"http://", "https://", "market://", "itms-apps://"};
    const std::string lower = string_lower(address);
    return std::ranges::any_of(Schemes, [&lower](std::string_view scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(address, [](unsigned char letter) { return letter < ' '; });
}

} // namespace tobrik
