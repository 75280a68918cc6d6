/*
 * The first room runs as a chain of timers in which each step arms the next: the fade-in, one
 * second of the bare logo, the fade-out, then the switch to the game room through the intro card.
 */
#include "core/splash_room.h"

#include "core/init_game.h"
#include "core/loading_room.h"
#include "core/log.h"
#include "core/room_fades.h"
#include "core/time_data.h"
#include "services/services.h"

namespace tobrik {

void SplashRoomController::onCreate() {
    InitGame();
    create<RoomEnterAnim>();
    arm(FadeInOver, seconds(RoomEnterAnim::TimeToLeaveRoom));
    PrepareScreen();
    create<SplashLogo>(viewCentre());
    LogDebug("game succesfully launched");
    LogRule();
}

void SplashRoomController::onTimer(int slot) {
    switch (slot) {
    case FadeInOver:
        // The fade-in has to go before the fade-out is created a second later.
        destroyAll<RoomEnterAnim>();
        arm(StartLeaving, seconds(1));
        break;
    case StartLeaving:
        create<RoomLeaveAnim>();
        arm(SwitchRoom, seconds(RoomLeaveAnim::TimeToSwitch));
        break;
    case SwitchRoom: SwitchThroughLoading(rm_Game, LoadingCardKind::Intro, timeManager->initLoading); break;
    }
}

void SplashRoomController::onGameServiceAnswer(const engine::GameServiceAnswer& answer) {
    HandleLoginResponse(answer);
}

} // namespace tobrik
