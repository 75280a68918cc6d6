#pragma once

#include "engine/geometry.h"
#include "engine/image.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine::sdl {

/// The size of a PNG file's picture; nothing if the file is cut short or garbled. Far cheaper than decoding it.
std::optional<Vec2> checkPng(std::string_view png);

/// Empty if the file is broken.
Image decodePng(std::string_view png);

std::optional<std::string> encodePng(Image image);

} // namespace engine::sdl
