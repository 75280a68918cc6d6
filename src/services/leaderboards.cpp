/*
 * Finds leaderboard ids in the service settings and passes scores on to the game service.
 */
#include "services/game_service.h"
#include "services/service_settings.h"
#include "services/services.h"

namespace tobrik {

std::string LeaderboardsData(std::string_view gameTag) {
    return ServiceSettings().text("leaderboards", gameTag);
}

void LeaderboardsSend(const std::string& leaderboard, int score) {
    // Without a ready service the score is dropped, not kept for later.
    if (engine::GameService* service = ReadyGameService())
        service->postScore(leaderboard, score);
}

void LeaderboardsShow() {
    ShowGameServiceScreen(&engine::GameService::showLeaderboards, "tables");
}

} // namespace tobrik
