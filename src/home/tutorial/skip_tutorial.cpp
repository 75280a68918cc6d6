/*
 * Carries out the skip in stages, with SkipTutorial choosing one by its step. Confirm opens the
 * question, LeaveRoom locks the home and sends its room controllers off, and Perform changes the
 * player's data, saves it and enters the game room.
 */
#include "core/game_data.h"
#include "core/need_timers.h"
#include "core/room_controller.h"
#include "core/save.h"
#include "core/user_data.h"
#include "home/home.h"
#include "home/progress/experience.h"
#include "home/tutorial/skip_confirm_panel.h"
#include "home/tutorial/tutorial.h"
#include "services/services.h"

namespace tobrik {

namespace {

void leaveRoom() {
    // Nothing takes a press from here on, and with no previous room the way back leads home again.
    gameData->isGridVisible = true;
    gameData->gameRoomPrevious.reset();
    for (RoomController& room : all<RoomController>()) {
        // Set before leave(), so that the controller has the flag by the time it starts to go.
        room.isSkipTutorial = true;
        room.leave();
    }
}

void growOneLevel() {
    AdvancePlayerLevel(userData->level + 1, true);
    UpdatePlayerAge();
}

void skip() {
    UserData& user = *userData;
    AchievementsInc("ach_eat");
    user.invFridge.clear();
    user.invBench.clear();
    growOneLevel();
    // A second level follows only if the first didn't carry the player past LastTutorialLevel: if
    // that were 2, a player at 1 would grow twice and one at 2 once.
    if (user.level <= LastTutorialLevel) {
        user.experience = user.expPointNeeded;
        growOneLevel();
    }
    SendAnalytics("player", "tutorial", "skip");

    // These come after the growth, so that whatever it did to them doesn't outlast the skip.
    user.isSleepMode = false;
    user.roomActive = Need::Respect;
    user.showPanelLevelUp = false;
    CheckTimers();
    // Lifts the lock that leaveRoom() put on, which would otherwise still hold off presses in the
    // new room.
    gameData->isGridVisible = false;
    SaveDataPerform();
    engine::goToRoom(rm_Game);
}

} // namespace

void SkipTutorial(SkipStep step) {
    switch (step) {
    case SkipStep::Confirm:
        create<SkipConfirmPanel>().show();
        SaveData();
        break;
    case SkipStep::LeaveRoom: leaveRoom(); break;
    case SkipStep::Perform: skip(); break;
    }
}

} // namespace tobrik
