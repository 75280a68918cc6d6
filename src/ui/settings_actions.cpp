#include "ui/settings_actions.h"

#include "core/ini_values.h"
#include "core/log.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "services/services.h"

namespace tobrik {

namespace {

void report(std::string_view button) {
    SendAnalytics("ui", "btn", button);
}

void openPage(std::string_view page) {
    const std::string address = IniFile::load(dataPath("cfg_services.ini")).value_or(IniFile()).text("pages", page);
    if (address.empty())
        LogDebug("OpenPage: no address is set for {}", page);
    else
        engine::services().sharing.openAddress(address);
}

} // namespace

void ToggleSound() {
    userData->soundEnabled = !userData->soundEnabled;
    if (!userData->soundEnabled)
        report("sound_off");
}

void ToggleMusic() {
    userData->musicEnabled = !userData->musicEnabled;
    if (userData->musicEnabled) {
        PlayMusic(MainTheme, true);
    } else {
        report("music_off");
        audio().stopAll();
    }
}

void ToggleNotifications() {
    userData->notificationsEnabled = !userData->notificationsEnabled;
    if (userData->notificationsEnabled) {
        PushQueue();
    } else {
        report("notifications_off");
        PushPerform();
    }
}

void OpenPrivacyPolicy() {
    report("privacy");
    openPage("privacy");
}

void OpenSocialPage() {
    report("facebook");
    openPage("social");
}

void OpenOurGames() {
    report("ourgames");
    AchievementsInc("ach_our_games");
    // The player may not come back from the store.
    SaveDataPerform();
    openPage(engine::device() == engine::DeviceKind::IOS ? "store_ios" : "store_android");
}

} // namespace tobrik
