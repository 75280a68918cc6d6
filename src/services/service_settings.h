#pragma once

#include "engine/ini.h"
#include "engine/runtime.h"

namespace tobrik {

/// The ids and addresses of the game's accounts with outside services. Empty, with a log line, if the file is missing.
engine::IniFile ServiceSettings();

/// Some settings exist twice: as "<key>_ios" and, for every other device, as "<key>_android".
std::string PlatformKey(std::string_view key);
std::string PlatformSetting(std::string_view section, std::string_view key);

inline bool IsIOS() {
    return engine::device() == engine::DeviceKind::IOS;
}

} // namespace tobrik
