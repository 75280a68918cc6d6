#pragma once

#include "engine/services.h"

#include <string_view>

// What the rest of the game asks of the services around it.
namespace tobrik {

struct Prize;

// Achievements and leaderboards.

/// Reads the definitions, and gives every tag that has no record in the profile a fresh one.
void InitAchievements();
/// Tells the game service of the progress that it hasn't heard of, for one tag or for all.
void AchievementsResync(std::string_view tag = "");
void AchievementsInc(std::string_view group, int amount = 1);
void AchievementsShow();
void LeaderboardsShow();
/// The id of a game's leaderboard; empty if it has none.
std::string LeaderboardsData(std::string_view gameTag);
void LeaderboardsSend(const std::string& leaderboard, int score);

// The game service's login.

void GooglePlayServicesLogin();
/// On iOS, notes a login. True while there is none yet, so that the caller should ask again later.
[[nodiscard]] bool CheckLoginGameCenter();
void HandleLoginResponse(const engine::GameServiceAnswer& answer);

// Ads and analytics.

/// On phones, sets the ad service up for the rest of the run.
void CreateAdsController();
/// Counts one run towards the next interstitial, and tells whether it was due.
bool ShowAd();
void CreateAnalytics();
/// Gives the id under which the event would be reported.
std::string SendAnalytics(std::string_view category, std::string_view action, std::string_view label);

// Local notifications.

void PushInitService();
/// Asks for a new plan, which is made once the requests pause.
void PushQueue();
/// Counts one frame of a pending request, and makes the plan when it is due.
void PushAlarm();
void PushPerform();

// Web and store pages.

/// Opens the address that a key of cfg_services.ini gives. An empty one is only logged.
void OpenPage(std::string_view section, std::string_view key);
/// The page with all our games in the device's store.
void OpenDeveloperPage();

// Rating the game.

/// Whether the rate-us room is taking over.
bool CheckRateUs();
void OpenRateUs();

// The photo.

/// Photographs the hero in the room he is in, and opens the panel that shows the picture.
void CreateSnapshot();

// Rewards and the panels at the start of play.

/// At home, on a new day, grants the day's gift and opens its panel. Tells whether it did.
bool DailyRewardPanelSetup();
void AddPrize(const std::vector<Prize>& prizes);

enum class StartPanel { None = 0, NewFeatures = 2, DailyReward = 3, LevelUp = 5 };
/// Opens the first panel that is due.
StartPanel SessionStartPanels();

// Daily quests, which are switched off.

enum class QuestGroup { Earn, Spend, Beat, Play, Find };
bool DailyQuestPanelSetup(bool force = false);
void DailyQuestAdvance(QuestGroup group, std::string_view tag, int amount);

} // namespace tobrik
