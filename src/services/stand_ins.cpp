/*
 * Implements functions of the services interface with no service behind them: calls do nothing,
 * and questions are answered with no or with an empty text. Some state is still kept, namely the
 * throttle for notification requests and the mark that the session has begun.
 */
#include "core/game_data.h"
#include "core/user_data.h"
#include "services/services.h"

namespace tobrik {

void InitAchievements() {}
void AchievementsResync(std::string_view) {}
void AchievementsInc(std::string_view, int) {}
void AchievementsShow() {}
void LeaderboardsShow() {}
std::string LeaderboardsData(std::string_view) {
    return "";
}
void LeaderboardsSend(const std::string&, int) {}

void GooglePlayServicesLogin() {}
bool CheckLoginGameCenter() {
    // By the interface, true would make the caller ask again later, so false ends the waiting.
    return false;
}
void HandleLoginResponse(const engine::GameServiceAnswer&) {}

bool ShowAd() {
    return false;
}
void CreateAnalytics() {}
void SendAnalytics(std::string_view, std::string_view, std::string_view) {}

void PushInitService() {}
void PushQueue() {
    userData->pushThrottle.request();
}
void PushAlarm() {
    // A request still runs its course: once it is due, `PushPerform` clears it, so it doesn't stay
    // pending in `userData`.
    if (userData->pushThrottle.tick() != Throttle::Due::No)
        PushPerform();
}
void PushPerform() {
    userData->pushThrottle.clear();
}

void CreateSnapshot() {}

bool CheckRateUs() {
    return false;
}
void OpenRateUs() {}

bool DailyRewardPanelSetup() {
    return false;
}
void AddPrize(const std::vector<Prize>&) {}
StartPanel SessionStartPanels() {
    // No panel opens here, so the start of the session is over at once.
    gameData->initSession = true;
    return StartPanel::None;
}

bool DailyQuestPanelSetup(bool) {
    return false;
}
void DailyQuestAdvance(QuestGroup, std::string_view, int) {}

} // namespace tobrik
