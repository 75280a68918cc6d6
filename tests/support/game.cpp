/*
 * Brings the game to a point where a test can begin, by playing frames until a condition on rooms
 * or objects holds. A profile has to be written before goHome() runs the start.
 */
#include "support/game.h"

#include "core/loading_room.h"
#include "core/room_fades.h"
#include "harness/shortcuts.h"

namespace tobrik {

namespace {

void require(bool arrived, const std::string& what) {
    if (!arrived)
        throw std::runtime_error("the game never got to " + what);
}

} // namespace

void Game::startAsKid(int money) {
    writeProfile(*this, {.stage = AgeStage::Kid, .money = money});
    goHome();
}

void Game::startAsAdult(int level, int money) {
    writeProfile(*this, {AgeStage::Adult, level, money});
    goHome();
}

void Game::goHome() {
    // The room is already current while it fades in, so the fade has to be gone too.
    require(runUntil([] { return currentRoom() == rm_Game && !exists<RoomEnterAnim>(); }), "the home room");
}

void Game::restart(engine::UnixTime secondsAway) {
    close(secondsAway);
    goHome();
}

void Game::play(const std::string& gameTag) {
    require(launch(*this, gameTag), "a game called " + gameTag);
    require(runUntil([] { return exists<LoadingRoomController>() && first<LoadingRoomController>()->loaded; }),
            "a full loading bar");
    // Pressed only once the bar is full, to leave the loading room.
    tapKey(Key::Space);
    require(runUntil([] { return currentRoom() != rm_Loading; }), "the room of " + gameTag);
}

} // namespace tobrik
