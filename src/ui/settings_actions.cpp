/*
 * Each toggle flips its switch in `userData` first and then acts on the new value, so the branches
 * below read as the state the player has just chosen. Only switching off is reported to analytics;
 * the page buttons report every press before they open anything.
 */
#include "ui/settings_actions.h"

#include "core/save.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "services/services.h"

namespace tobrik {

namespace {

void report(std::string_view button) {
    SendAnalytics("ui", "btn", button);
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
        // Music has to be started here, as flipping the switch plays nothing by itself.
        PlayMusic(MainTheme, true);
    } else {
        report("music_off");
        // This silences everything, including a sound effect that is still playing.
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
    OpenPage("pages", "privacy");
}

void OpenSocialPage() {
    report("facebook");
    OpenPage("pages", "social");
}

void OpenOurGames() {
    report("ourgames");
    AchievementsInc("ach_our_games");
    // The player may not come back from the store.
    SaveDataPerform();
    OpenDeveloperPage();
}

} // namespace tobrik
