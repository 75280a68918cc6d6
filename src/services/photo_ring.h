#pragma once

#include "engine/sprite.h"

namespace tobrik {

/// Saves a photo in the working folder, where the last ten are kept, and gives its file's name; nothing if it could
/// not be saved.
std::optional<std::string> StoreSnapshot(const engine::Sprite& photo);

} // namespace tobrik
