#pragma once

#include "engine/geometry.h"

#include <array>
#include <bitset>
#include <optional>
#include <vector>

namespace engine {

// clang-format off
enum class Key {
    Back, Left, Right, Up, Down, Space, Enter,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count
};
// clang-format on

/// Fingers, keys and tilt as one frame sees them. Positions are in the coordinates of view 0. Finger 0 is the pointer;
/// on the desktop it is the mouse. A frame sees at most one press or release of each finger and of each key; the rest
/// wait their turn.
class Input {
public:
    static constexpr int MaxFingers = 5;

    Vec2 pointer(int finger = 0) const { return fingers.at(finger).position; }
    bool pointerHeld(int finger = 0) const { return fingers.at(finger).held; }
    bool pointerPressed(int finger = 0) const { return fingers.at(finger).changed && pointerHeld(finger); }
    bool pointerReleased(int finger = 0) const { return fingers.at(finger).changed && !pointerHeld(finger); }

    bool keyHeld(Key key) const { return keysHeld[static_cast<int>(key)]; }
    bool keyPressed(Key key) const { return keysChanged[static_cast<int>(key)] && keyHeld(key); }
    bool keyReleased(Key key) const { return keysChanged[static_cast<int>(key)] && !keyHeld(key); }

    /// The sideways tilt, -1 to 1. Leaning left reads above 0 on Android and the desktop, and below 0 on iOS.
    double tilt() const { return tiltReading; }

    /// True for the one frame after the app has been in the background, or the window has lost the focus.
    bool wasPaused() const { return paused; }

    /// Makes an area act as a key while any finger is on it, until the room ends.
    void addTouchKey(const Rect& area, Key key) { touchKeys.push_back({area, key}); }

    // What the platform reports, at any time.
    void fingerDown(Vec2 position, int finger = 0) { queueFinger({finger, position, true}); }
    void fingerMoved(Vec2 position, int finger = 0) { queueFinger({finger, position, std::nullopt}); }
    void fingerUp(Vec2 position, int finger = 0) { queueFinger({finger, position, false}); }
    void keyDown(Key key) { keyQueue.push_back({key, true}); }
    void keyUp(Key key) { keyQueue.push_back({key, false}); }
    void setTilt(double reading) { tiltReading = reading; }
    void reportPause() { pauseReported = true; }

    // What the engine calls.
    void beginFrame();
    void endRoom() { touchKeys.clear(); }

private:
    static constexpr int KeyCount = static_cast<int>(Key::Count);

    struct Finger {
        Vec2 position;
        bool held = false;
        bool changed = false;
    };
    struct FingerEvent {
        int finger;
        Vec2 position;
        std::optional<bool> held;
    };
    struct KeyEvent {
        Key key;
        bool held;
    };
    struct TouchKey {
        Rect area;
        Key key;
    };

    void queueFinger(const FingerEvent& event);
    void deliverFingers();
    void deliverKeys();

    std::array<Finger, MaxFingers> fingers;
    std::vector<FingerEvent> fingerQueue;
    std::vector<KeyEvent> keyQueue;
    std::vector<TouchKey> touchKeys;
    std::bitset<KeyCount> keyboard;
    std::bitset<KeyCount> keysHeld;
    std::bitset<KeyCount> keysChanged;
    double tiltReading = 0;
    bool pauseReported = false;
    bool paused = false;
};

Input& input();

} // namespace engine
