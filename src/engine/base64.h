#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes that a text in standard base64 stands for; nothing if it is not one. Padding and line breaks are optional.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace engine
