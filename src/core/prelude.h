#pragma once

#include "engine/instances.h"
#include "engine/random.h"
#include "engine/rooms.h"

// The engine's everyday names, for game code to use unqualified.
namespace tobrik {

using engine::headingOf, engine::polar, engine::radians, engine::Rect, engine::rotated, engine::uniform, engine::Vec2;

using engine::Black, engine::Colour, engine::Grey, engine::mix, engine::rgb, engine::White;

using engine::Blend, engine::Canvas, engine::DrawStyle, engine::Font, engine::HAlign, engine::Sprite, engine::VAlign;

using engine::all, engine::count, engine::create, engine::destroyAll, engine::exists, engine::first, engine::Handle,
    engine::Instance, engine::instanceAt, engine::nearest, engine::touching;

using engine::currentRoom, engine::RoomId, engine::RoomSize, engine::viewCentre, engine::viewHeight, engine::viewRect,
    engine::viewSize, engine::viewWidth;

using engine::chance, engine::choose, engine::randomElement, engine::randomInt, engine::randomReal;

using engine::frameRate, engine::input, engine::Key, engine::seconds, engine::UnixTime;

} // namespace tobrik
