/*
 * Tracks whether the player is logged in to the store's game service and hands that service out
 * only then. On iOS, GameCenterLogin sends the request and HandleLoginResponse takes the answer,
 * tied together by gameData->seekLogin. A login seen by either, or by CheckLoginGameCenter, is
 * noted in gameData and userData.
 */
#include "services/game_service.h"

#include "core/game_data.h"
#include "core/log.h"
#include "core/room_controller.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/splash_room.h"
#include "core/user_data.h"
#include "services/service_settings.h"
#include "services/services.h"
#include "ui/button_ui.h"

#include <utility>

namespace tobrik {

namespace {

engine::GameService& Service() {
    return engine::services().gameService;
}

void NoteLogin() {
    gameData->gpsLogin = true;
    userData->gpsRegistered = true;
}

} // namespace

engine::GameService* ReadyGameService() {
    return gameData->gpsLogin && Service().isAvailable() ? &Service() : nullptr;
}

void ShowGameServiceScreen(void (engine::GameService::*show)(), std::string_view analyticsLabel) {
    PlaySound(ClickSound);
    if (engine::GameService* service = ReadyGameService()) {
        SaveDataPerform();
        SendAnalytics("ui", "btn", analyticsLabel);
        (service->*show)();
    }
}

// The game doesn't log in on Android, so nothing is ever posted there.
void GooglePlayServicesLogin() {}

void GameCenterLogin() {
    const bool hasController = exists<RoomController>() || exists<SplashRoomController>();
    if (!IsIOS() || !engine::services().network.isConnected() || !hasController)
        return;
    LogDebug("Game Center - login attempt");
    // Set before login(), so that an answer is accepted however soon it comes.
    gameData->seekLogin = true;
    Service().login();
    if (Service().isLoggedIn())
        NoteLogin();
}

void HandleLoginResponse(const engine::GameServiceAnswer& answer) {
    // The flag is cleared whatever the answer, and a login that wasn't asked for is ignored.
    if (std::exchange(gameData->seekLogin, false) && answer.loggedIn) {
        gameData->gpsName = answer.name;
        gameData->gpsId = answer.playerId;
        NoteLogin();
        for (ButtonUI& button : all<ButtonUI>())
            if (button.role == ButtonUI::Role::ServiceStatus)
                button.updateServiceStatus();
        // Sends progress made before the login. It has to follow NoteLogin, because
        // ReadyGameService returns null until gpsLogin is set.
        AchievementsResync();
    }
    LogDebug("HandleLoginResponse - result {}", Service().isLoggedIn());
}

// True means that an iOS player still has to log in.
bool CheckLoginGameCenter() {
    if (!IsIOS())
        return false;
    if (!Service().isLoggedIn())
        return true;
    NoteLogin();
    return false;
}

} // namespace tobrik
