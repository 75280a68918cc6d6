#pragma once

#include "engine/colour.h"
#include "engine/sprite.h"

namespace engine {

/// Every room is laid out at this size. What is seen of it is view 0, as wide as this and as high as the display says.
inline constexpr Vec2 RoomSize = {720, 1280};

/// A room's place in the table that the engine was handed. The game starts in room 0.
using RoomId = int;

struct Room {
    std::string name;
    /// Creates what stands in the room when it starts.
    void (*populate)() = nullptr;
    /// The name of the backdrop's sprite, if it has one.
    std::string backdrop = "";
};

RoomId currentRoom();
bool roomExists(RoomId room);
std::optional<RoomId> findRoom(std::string_view name);
/// Empty for a room that doesn't exist.
const std::string& roomName(RoomId room);

/// Changes room in this frame, after the animations and before drawing. Only persistent instances come along.
void goToRoom(RoomId room);
/// As going to room 0, but nothing comes along.
void restartGame();

/// What lies behind everything in the room. A room change resets it.
struct Backdrop {
    Colour colour = Black;
    Sprite sprite;
    Vec2 offset; ///< Of the sprite's origin from the middle of view 0.
    Vec2 scale = {1, 1};
    Vec2 velocity;
    bool tiled = false;
};

Backdrop& backdrop();

/// Shows an area of the room in a port of the screen; ports are measured like view 0's, which fills the display.
/// Views are drawn in order of number, each starting from the backdrop. A room change hides all but view 0.
struct View {
    bool visible = false;
    Rect area;
    Rect port;

    /// Makes it a visible window on that very area, so that what draws only in this view is clipped to it.
    void clipTo(const Rect& window) { *this = {true, window, window}; }
};

inline constexpr int ViewCount = 5;

View& view(int number);

inline Vec2 viewSize() {
    return view(0).port.size();
}
inline double viewWidth() {
    return viewSize().x;
}
inline double viewHeight() {
    return viewSize().y;
}
inline Vec2 viewCentre() {
    return viewSize() / 2;
}
inline Rect viewRect() {
    return Rect::at({}, viewSize());
}

/// Drops the loaded pixels of the baked sprites; each is loaded again when it is next drawn.
void flushTextures();

} // namespace engine
