/*
 * Keeps no room data of its own: the functions read the current engine's world or pass requests on
 * to it, so an engine must exist before they are called.
 */
#include "engine/rooms.h"

#include "engine/engine.h"

namespace engine {

namespace {
World& world() {
    return Engine::current().world;
}
} // namespace

RoomId currentRoom() {
    return world().room;
}

bool roomExists(RoomId room) {
    return room >= 0 && room < std::ssize(world().rooms);
}

std::optional<RoomId> findRoom(std::string_view name) {
    for (RoomId room = 0; roomExists(room); ++room)
        if (roomName(room) == name)
            return room;
    return std::nullopt;
}

const std::string& roomName(RoomId room) {
    // Static, so that the reference handed out for an unknown room stays valid.
    static const std::string none;
    return roomExists(room) ? world().rooms[room].name : none;
}

void goToRoom(RoomId room) {
    // A number outside the table is ignored without notice.
    if (roomExists(room))
        world().requestRoom(room);
}

void restartGame() {
    world().requestRestart();
}

Backdrop& backdrop() {
    return world().backdrop;
}

View& view(int number) {
    return world().views.at(number);
}

void flushTextures() {
    graphics().flushTextures();
}

} // namespace engine
