/*
 * Runs the rooms in a desktop window at 0.6 of room size.
 */
#include "app/rooms.h"
#include "engine/sdl/desktop.h"

int main() {
    constexpr double WindowScale = 0.6;
    return engine::sdl::runDesktop("Tobrik", engine::RoomSize * WindowScale, tobrik::Rooms());
}
