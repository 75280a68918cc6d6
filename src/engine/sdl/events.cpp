/*
 * Empties SDL's event queue and turns keys, mouse and touches into calls on the engine's input,
 * with positions converted to the view first. A touch holds a slot in `touches` from down to up,
 * and the slot's index is its finger number. Once the queue is empty the tilt moves one step, so
 * its speed depends on `pump` being called once a frame.
 */
#include "engine/sdl/events.h"

#include "engine/engine.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {
namespace {

std::optional<Key> keyOf(SDL_Keycode keycode) {
    switch (keycode) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Enter;
    }
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return Key(int(Key::A) + keycode - SDLK_a);
    return std::nullopt;
}

} // namespace

bool Events::pump() {
    // Real touches are passed on as they are, not as the mouse events that SDL makes of them.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL send further key-down events; only the first counts as a press.
            if (!event.key.repeat)
                key(event.key.keysym.sym, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                engine.input.fingerMoved(engine.toView({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const Vec2 position = engine.toView({event.button.x, event.button.y});
                event.type == SDL_MOUSEBUTTONDOWN ? engine.input.fingerDown(position) : engine.input.fingerUp(position);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Only touch screens count here. A trackpad also reports fingers, but it already
            // steers the mouse pointer.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
                touch(event.type, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                engine.suspend();
                engine.input.reportPause();
            }
            break;
        }
    }
    easeTilt();
    return true;
}

void Events::key(int keycode, bool down) {
    if (const std::optional<Key> key = keyOf(keycode))
        down ? engine.input.keyDown(*key) : engine.input.keyUp(*key);
}

// Searching for an empty value finds the lowest free slot, searching for an id finds that touch's
// slot. If touches 7 and 9 have slots 0 and 1 and 7 is lifted, a new touch 12 gets 0 while 9 stays
// finger 1.
std::optional<int> Events::fingerOf(std::int64_t touch, bool isNew) {
    const auto finger = std::ranges::find(touches, isNew ? std::nullopt : std::optional(touch));
    if (finger == touches.end())
        return std::nullopt;
    *finger = touch;
    return int(finger - touches.begin());
}

void Events::touch(std::uint32_t eventType, std::int64_t touch, Vec2 share) {
    const std::optional<int> finger = fingerOf(touch, eventType == SDL_FINGERDOWN);
    // A touch that found no free slot is ignored for its whole life, moves and lift included.
    if (!finger)
        return;
    // SDL gives touches as shares of the window from 0 to 1, unlike the mouse's pixels.
    const Vec2 position = engine.toView(share * engine.platform.displaySize);
    if (eventType == SDL_FINGERDOWN) {
        engine.input.fingerDown(position, *finger);
    } else if (eventType == SDL_FINGERMOTION) {
        engine.input.fingerMoved(position, *finger);
    } else {
        engine.input.fingerUp(position, *finger);
        touches[*finger].reset();
    }
}

void Events::easeTilt() {
    constexpr double FullLean = 0.6;
    constexpr double LeanPerFrame = 0.05;
    const double wanted = FullLean * (engine.input.keyHeld(Key::Z) - engine.input.keyHeld(Key::X));
    // Limits the change to one step: from 0 with Z held, the tilt goes 0.05, 0.10 and so on,
    // reaching 0.6 after 12 frames. With both keys or neither held it eases back to 0.
    tilt = std::clamp(wanted, tilt - LeanPerFrame, tilt + LeanPerFrame);
    engine.input.setTilt(tilt);
}

} // namespace engine::sdl
