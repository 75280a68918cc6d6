/*
 * Turns reports that arrive at any time into one steady picture of the input per frame. Fingers
 * are delivered before keys, because touch keys depend on where the fingers now are.
 */
#include "engine/input.h"

#include <utility>

namespace engine {

void Input::beginFrame() {
    paused = std::exchange(pauseReported, false);
    deliverFingers();
    deliverKeys();
}

void Input::queueFinger(const FingerEvent& event) {
    if (event.finger >= 0 && event.finger < MaxFingers)
        fingerQueue.push_back(event);
}

void Input::deliverFingers() {
    for (Finger& finger : fingers)
        finger.changed = false;

    // Once a finger has gone down or up, even its moves wait, so that the frame sees where that happened.
    std::erase_if(fingerQueue, [this](const FingerEvent& event) {
        Finger& finger = fingers[event.finger];
        if (finger.changed)
            return false;
        finger.position = event.position;
        // A repeated press changes nothing and holds nothing up. For down, move, up in one queue,
        // this frame takes the down and the next takes the rest.
        finger.changed = event.held && *event.held != finger.held;
        finger.held = event.held.value_or(finger.held);
        return true;
    });
}

void Input::deliverKeys() {
    std::bitset<KeyCount> changed;
    std::erase_if(keyQueue, [&](const KeyEvent& event) {
        const int code = static_cast<int>(event.key);
        if (changed[code])
            return false;
        changed[code] = keyboard[code] != event.held;
        keyboard[code] = event.held;
        return true;
    });

    // Touch keys go into a copy, so they let go by themselves. A key held both ways is released
    // when both have ended.
    std::bitset<KeyCount> held = keyboard;
    for (const TouchKey& touchKey : touchKeys)
        for (const Finger& finger : fingers)
            if (finger.held && touchKey.area.contains(finger.position))
                held.set(static_cast<int>(touchKey.key));
    keysChanged = held ^ keysHeld;
    keysHeld = held;
}

} // namespace engine
