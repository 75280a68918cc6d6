/*
 * Assembles the room list: the fixed rooms at their `rm_` numbers, then the mini-games, each with
 * a function that fills it.
 */
#include "app/rooms.h"

#include "core/loading_room.h"
#include "core/room_controller.h"
#include "core/splash_room.h"
#include "hero/character_room.h"
#include "hero/wardrobe/wardrobe_room_controller.h"
#include "home/debug/debug_room.h"
#include "home/flat/home_room.h"
#include "minigames/games.h"
#include "services/rate_us.h"

namespace tobrik {

namespace {

template <typename Controller>
void runBy() {
    create<Controller>();
}

} // namespace

std::vector<engine::Room> Rooms() {
    // Makes rm_Wardrobe the last valid index, so the assignments below may come in any order. A
    // fixed room with a higher number needs a larger size here.
    std::vector<engine::Room> rooms(rm_Wardrobe + 1);
    rooms[rm_SplashScreen] = {"rm_SplashScreen", runBy<SplashRoomController>, "spr_Splash"};

    rooms[rm_Loading] = {"rm_Loading", runBy<LoadingRoomController>};

    rooms[rm_RateUs] = {"rm_RateUs", runBy<RateUsRoomControler>, "spr_RateUsRoom"};

    rooms[rm_Debug] = {"rm_Debug", PopulateDebugRoom};

    rooms[rm_Game] = {"rm_Game", PopulateHomeRoom};

    rooms[rm_Character] = {"rm_Character", PopulateCharacterRoom, "spr_CharacterRoom"};

    rooms[rm_Wardrobe] = {"rm_Wardrobe", PopulateWardrobeRoom, "spr_WardrobeRoom"};

    // Appending starts at rm_Wardrobe + 1, so the mini-games' order has to agree with their
    // numbers in core/rooms.h.
    for (const MiniGame& game : MiniGames())
        rooms.push_back(game.room);
    return rooms;
}

} // namespace tobrik
