#pragma once

#include "core/prelude.h"
#include "harness/harness.h"

#include <deque>
#include <map>

namespace tobrik {

/// Plays a game through real input, within a person's limits: whatever it decides happens a fifth of a second later,
/// and it puts a finger down at most six times a second. Like a person, it may look ahead to make up for that.
class Bot {
public:
    static constexpr int ReactionFrames = 12;
    static constexpr int FramesBetweenTaps = 10;
    /// From a tap's press to its release.
    static constexpr int TapFrames = 3;

    virtual ~Bot() = default;

    /// Plays until the run ends or the time is up, and gives the seconds played.
    double playFor(harness::Harness& game, double limit);

protected:
    /// Looks at the game and decides, once a frame.
    virtual void think() = 0;

    /// Whether a tap or drag decided now would be made.
    bool canTap() const { return now >= nextTap; }
    /// Whether everything decided has been done.
    bool isIdle() const { return plan.empty(); }

    // These four do nothing, and say so, while `canTap` is false.
    bool tap(Vec2 point) { return drag(point, point, TapFrames); }
    bool tapKey(Key key);
    /// Presses, moves evenly over that many frames, and releases.
    bool drag(Vec2 from, Vec2 to, int frames);
    /// Keeps the key down until `letGo`. Keys held in the same frame count as one tap.
    bool hold(Key key);

    void letGo(Key key);
    /// Leans the device, from -1 (left) to 1 (right).
    void lean(double amount);

    /// Holds the left or the right arrow while the gap is wider than `deadZone`, and neither within it.
    void steerTowards(double gap, double deadZone);
    /// How the arrows were held over the last reaction time, oldest first: -1 left, 1 right, 0 neither. What they
    /// decided is still on its way, so a bot adds it up to see where it will be.
    const std::deque<int>& recentSteering() const { return steered; }

private:
    void after(int frames, std::function<void()> action);

    std::multimap<int, std::function<void()>> plan;
    std::map<Key, bool> held;
    int now = 0;
    int nextTap = 0;
    int lastHold = -1;
    std::deque<int> steered;
    int steering = 0;
};

} // namespace tobrik
