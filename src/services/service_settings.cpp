/*
 * Looks up ids and addresses in cfg_services.ini, picks the platform's key where a setting has
 * two, and opens the pages they name. Nothing is kept between calls: each lookup loads the file
 * again.
 */
#include "services/service_settings.h"

#include "core/log.h"
#include "services/services.h"

namespace tobrik {

engine::IniFile ServiceSettings() {
    const engine::Path path = engine::dataPath("cfg_services.ini");
    if (auto file = engine::IniFile::load(path))
        return std::move(*file);
    LogDebug("ServiceSettings: Error - File '{}' is missing", path.name);
    return {};
}

std::string PlatformKey(std::string_view key) {
    return fmt::format("{}_{}", key, IsIOS() ? "ios" : "android");
}

std::string PlatformSetting(std::string_view section, std::string_view key) {
    return ServiceSettings().text(section, PlatformKey(key));
}

void OpenPage(std::string_view section, std::string_view key) {
    const std::string address = ServiceSettings().text(section, key);
    // The key comes from the caller, who has already applied `PlatformKey` if the setting depends
    // on the device.
    if (address.empty())
        LogDebug("OpenPage: no address is set for {}", key);
    else
        engine::services().sharing.openAddress(address);
}

void OpenDeveloperPage() {
    OpenPage("pages", PlatformKey("store"));
}

} // namespace tobrik
