#pragma once

// What the buttons of the settings panel do.
namespace tobrik {

void ToggleSound();
void ToggleMusic();
void ToggleNotifications();

/// These open a page whose address stands in cfg_services.ini. Without one they only log that.
void OpenPrivacyPolicy();
void OpenSocialPage();
void OpenOurGames();

} // namespace tobrik
