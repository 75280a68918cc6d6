/*
 * Runs a room from its fade in to its fade out. `onCreate` sets the room up and, with a game tag,
 * starts a run; the back key then ends that run or calls `leave`. Leaving goes through a chain of
 * timers, `StartLeaving` and then `SwitchRoom`, and the room history in `gameData` decides where
 * it leads.
 */
#include "core/room_controller.h"

#include "core/focus.h"
#include "core/game_data.h"
#include "core/log.h"
#include "core/mini_data.h"
#include "core/need_timers.h"
#include "core/room_fades.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "home/home.h"
#include "minigames/minigames.h"
#include "services/services.h"
#include "ui/ui.h"

namespace tobrik {

void RoomController::onCreate() {
    create<RoomEnterAnim>();
    // At 4 a second the fade is over in about 0.25 seconds; this timer removes one that is still
    // there after 0.5.
    arm(FadeInOver, seconds(RoomEnterAnim::TimeToLeaveRoom));
    audio().stopAll();

    // Going from home to the wardrobe makes home the previous room. Entering a room already
    // recorded as current leaves the history alone.
    if (gameData->gameRoomCurrent != currentRoom())
        gameData->gameRoomPrevious = std::exchange(gameData->gameRoomCurrent, currentRoom());
    PrepareScreen();
    gameData->shopPurchases = 0;

    if (!miniData->gameTag.empty() && currentRoom() != rm_RateUs)
        startRun();
    pollLogin();
}

void RoomController::startRun() {
    MiniGame_DataBegin();
    MiniGame_LoadParams();
    scoreLabel = MiniGame_CreateControls(*this);
}

void RoomController::pollLogin() {
    if (CheckLoginGameCenter())
        arm(PollLogin, seconds(2));
}

// Clearing `isBackAllowed` keeps a second back key from starting the chain again, and `SwitchRoom`
// does nothing unless `isBackPressed` is set.
void RoomController::leave() {
    isBackAllowed = false;
    isBackPressed = true;
    arm(StartLeaving, 1);
}

void RoomController::onTimer(int slot) {
    switch (slot) {
    case FadeInOver: destroyAll<RoomEnterAnim>(); break;
    case StartLeaving:
        create<RoomLeaveAnim>();
        arm(SwitchRoom, seconds(RoomLeaveAnim::TimeToSwitch));
        break;
    case SwitchRoom: {
        if (!isBackPressed)
            break;
        if (isSkipTutorial)
            SkipTutorial(SkipStep::Perform);
        // Going back uses up the step remembered, so that the next back goes home instead of to and fro between two
        // rooms, as from the character screen to the debug room and back.
        const RoomId back = gameData->gameRoomPrevious.value_or(rm_Game);
        gameData->gameRoomPrevious.reset();
        // Recorded before the switch, so that the next controller finds its room already current
        // and doesn't store this one as the previous room.
        gameData->gameRoomCurrent = back;
        RoomSwitch(back);
        break;
    }
    case PollLogin: pollLogin(); break;
    }
}

void RoomController::onKeyPress(Key key) {
    if (key == Key::Back) {
        onBack();
    } else if (isDebugMode && key == Key::S) {
        ShowAd();
    } else if (isDebugMode && key == Key::A) {
        userData->rateDone = false;
        OpenRateUs();
    }
}

void RoomController::onBack() {
    if (IsHelpOverlayOpen())
        return;
    if (!miniData->gameTag.empty()) {
        if (miniData->isRunning())
            MiniGame_DataEnd();
    } else if (isBackAllowed && !gameData->isGridVisible) {
        leave();
    } else {
        CloseInventoryGrid();
    }
}

void RoomController::onStep() {
    if (!input().wasPaused())
        return;
    LogDebug(gameData->mobile ? "Mobile - retrieved focus, os_pause is over" : "Windows - lost focus, pause event");
    CheckTimers();
    // Sent through the virtual `onKeyPress`, so a derived controller sees it as it would the
    // player's own key.
    if (miniData->isRunning())
        onKeyPress(Key::Back);
}

void RoomController::onDraw(Canvas& canvas) {
    if (!isDebugMode || canvas.view() != 0)
        return;
    canvas.resetPen();
    canvas.colour = engine::Red;
    canvas.text({30, 4}, fmt::format("Focus:{}", focusId ? focusId->serial() : -1));
    canvas.colour = White;
}

} // namespace tobrik
