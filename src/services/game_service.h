#pragma once

#include "engine/services.h"

namespace tobrik {

/// The store's game service if the player is logged in and it is available; otherwise null.
engine::GameService* ReadyGameService();

/// What a button for one of the service's own screens does.
void ShowGameServiceScreen(void (engine::GameService::*show)(), std::string_view analyticsLabel);

/// On iOS, asks the player to log in. The game leaves that to the system at present.
void GameCenterLogin();

} // namespace tobrik
