/*
 * Reads sprites, flags and colours from an ini file, with a fallback for each.
 */
#include "core/ini_values.h"

#include "core/colours.h"

namespace tobrik {

Sprite ini_read_asset(const IniFile& ini, std::string_view section, std::string_view key, const Sprite& fallback) {
    const std::string name = ini.text(section, key);
    const Sprite named = name.empty() ? Sprite() : Sprite(name);
    // A name that yields no usable sprite ends in the fallback too, as an empty one does.
    return named ? named : fallback;
}

bool ini_read_bool(const IniFile& ini, std::string_view section, std::string_view key, bool fallback) {
    return ini.number(section, key, fallback) != 0;
}

Colour ini_read_color(const IniFile& ini, std::string_view section, std::string_view key, Colour fallback) {
    // Only a missing key gives the fallback: one that is present but empty still goes through
    // hex_to_color.
    return ini.has(section, key) ? hex_to_color(ini.text(section, key)) : fallback;
}

} // namespace tobrik
