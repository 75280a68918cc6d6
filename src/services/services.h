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

/// Counts one run towards the next interstitial, and tells whether it was due.
bool ShowAd();
void CreateAnalytics();
void SendAnalytics(std::string_view category, std::string_view action, std::string_view label);

// Local notifications.

void PushInitService();
/// Asks for a new plan, which is made once the requests pause.
void PushQueue();
/// Counts one frame of a pending request, and makes the plan when it is due.
void PushAlarm();
void PushPerform();

// The photo.

/// Takes a photo of the hero and shows it.
void CreateSnapshot();

// Rating the game.

/// Whether the rate-us room is taking over.
bool CheckRateUs();
void OpenRateUs();

// Rewards and the panels at the start of play.

/// Whether it opened the daily reward's panel.
bool DailyRewardPanelSetup();
void AddPrize(const std::vector<Prize>& prizes);

enum class StartPanel { None = 0, NewFeatures = 2, DailyReward = 3, LevelUp = 5 };
/// Opens the first panel that is due.
StartPanel SessionStartPanels();

// Daily quests, which are switched off.

enum class QuestGroup { Earn, Spend };
bool DailyQuestPanelSetup(bool force = false);
void DailyQuestAdvance(QuestGroup group, std::string_view tag, int amount);

} // namespace tobrik
