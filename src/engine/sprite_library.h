#pragma once

#include "engine/ini.h"
#include "engine/sprite.h"

namespace engine {

/// The baked sprites, by name. All but their pixels is known from the baker's index.
class SpriteLibrary {
public:
    /// Null if there is no such sprite.
    std::shared_ptr<SpriteData> find(std::string_view name);
    void dropPixels();

private:
    std::optional<IniFile> index;
    std::map<std::string, std::shared_ptr<SpriteData>, std::less<>> sprites;
};

} // namespace engine
