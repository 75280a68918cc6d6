#pragma once

#include "core/prelude.h"
#include "engine/ini.h"

namespace tobrik {

using engine::dataPath, engine::IniFile;

/// The picture that the key names, or the fallback if it names none.
Sprite ini_read_asset(const IniFile& ini, std::string_view section, std::string_view key, const Sprite& fallback = {});
/// Any number but 0 is true.
bool ini_read_bool(const IniFile& ini, std::string_view section, std::string_view key, bool fallback = false);
/// From "#RRGGBB". Every device draws it alike, so it is read alike on every device.
Colour ini_read_color(const IniFile& ini, std::string_view section, std::string_view key, Colour fallback);

} // namespace tobrik
