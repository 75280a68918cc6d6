/*
 * Drives the running game's own globals and functions to reach a state directly. Each shortcut
 * first calls step(0), which starts the game without running a frame, because the globals it
 * touches belong to a started game.
 */
#include "harness/shortcuts.h"

#include "core/dates.h"
#include "core/loading_room.h"
#include "core/mini_data.h"
#include "core/needs.h"
#include "core/save.h"
#include "core/time_data.h"
#include "core/user_data.h"
#include "hero/hero.h"
#include "minigames/games.h"
#include "ui/ui.h"

namespace harness {

using namespace tobrik;

namespace {

// Sets the maximum needs for the level before filling the needs from them, so the order matters.
void growTo(AgeStage stage, int level) {
    userData->level = level;
    userData->playerState = stage;
    UpdateNeedMax(level);
    userData->needs = userData->needsMax;
    CfgPlayerState(stage);
}

/// Starts every need's period now, so that nothing drains in the first minutes.
void startPeriods() {
    for (DayPart part : valuesOf<DayPart>())
        for (Need need : AllNeeds)
            timeManager->timer.periodEnd[part][need] = date_now() + timeManager->config[part][need].period;
}

std::optional<RoomId> roomOf(const std::string& gameTag) {
    for (const MiniGame& game : MiniGames())
        if (game.tag == gameTag)
            return engine::findRoom(game.room.name);
    return std::nullopt;
}

} // namespace

void writeProfile(Harness& game, const Profile& profile) {
    game.step(0);
    // An old save is removed and the game killed, not closed, so it gets no warning on which to
    // act. The next start then finds no save.
    if (engine::fileExists(SaveFile())) {
        engine::removeFile(SaveFile());
        game.kill();
        game.step(0);
    }

    if (profile.stage >= AgeStage::Kid) {
        // An adult passes through this step too, and then the next. Level 0 becomes lvlState1 for
        // a kid and lvlState2 for an adult, as the outer max lets the lower bound win.
        growTo(AgeStage::Kid, std::max(std::min(profile.level, gameData->lvlState2 - 1), gameData->lvlState1));
        userData->invFridge.clear();
    }
    if (profile.stage == AgeStage::Adult) {
        growTo(AgeStage::Adult, std::max(std::min(profile.level, gameData->lvlCap), gameData->lvlState2));
        userData->ageAdvReq = {};
        // Rounds down to the start of the day: 100000 would give 86400.
        timeManager->timer.dgift_lastcheck = timeManager->timer.dgift_firstcheck =
            date_now() - date_now() % SecondsPerDay;
    }
    userData->money = profile.money;
    userData->showPanelLevelUp = false;
    startPeriods();
    SaveDataPerform();
    game.kill();
}

bool launch(Harness& game, const std::string& gameTag) {
    game.step(0);
    const auto room = roomOf(gameTag);
    if (!room)
        return false;
    // The tag is set before the switch is asked for, and the frame after it lets the game act on
    // the request.
    miniData->gameTag = gameTag;
    SwitchThroughLoading(*room, gameTag.starts_with("Gym_") ? LoadingCardKind::Gym : LoadingCardKind::Toilet);
    game.step();
    return true;
}

bool openLayout(Harness& game, const std::string& layout) {
    game.step(0);
    const bool opened = SpawnGrid(layout) != nullptr;
    game.step();
    return opened;
}

} // namespace harness
