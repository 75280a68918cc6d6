/*
 * Turns a bot's decisions into delayed input. In each frame playFor lets think decide, carries out
 * what has fallen due and then steps the game, while after queues input under the frame it is due.
 * Frame numbers count on the bot's own clock, which runs on over several calls of playFor.
 */
#include "minigames/bot.h"

#include "core/mini_data.h"

#include <algorithm>
#include <cmath>

namespace tobrik {

double Bot::playFor(harness::Harness& game, double limit) {
    const int start = now;
    for (; miniData->isRunning() && now - start < seconds(limit); ++now) {
        think();
        while (!plan.empty() && plan.begin()->first <= now)
            plan.extract(plan.begin()).mapped()();
        game.step();
    }
    return (now - start) / seconds(1);
}

void Bot::after(int frames, std::function<void()> action) {
    plan.emplace(now + ReactionFrames + frames, std::move(action));
}

bool Bot::tapKey(Key key) {
    if (!canTap())
        return false;
    nextTap = now + FramesBetweenTaps;
    after(0, [key] { input().keyDown(key); });
    after(TapFrames, [key] { input().keyUp(key); });
    return true;
}

bool Bot::drag(Vec2 from, Vec2 to, int frames) {
    if (!canTap())
        return false;
    // A drag of 20 frames blocks the next decision for 23, so two drags never overlap; a tap of 3
    // frames waits 10.
    nextTap = now + std::max(FramesBetweenTaps, frames + TapFrames);
    after(0, [from] { input().fingerDown(from); });
    for (int frame = 1; frame < frames; ++frame)
        after(frame, [point = from + (to - from) * frame / (frames - 1)] { input().fingerMoved(point); });
    after(frames, [to] { input().fingerUp(to); });
    return true;
}

bool Bot::hold(Key key) {
    if (held[key])
        return true;
    // Passes when another key was pressed in this same frame, so two keys can go down together.
    if (!canTap() && lastHold != now)
        return false;
    held[key] = true;
    lastHold = now;
    nextTap = now + FramesBetweenTaps;
    after(0, [key] { input().keyDown(key); });
    return true;
}

void Bot::letGo(Key key) {
    if (std::exchange(held[key], false))
        after(0, [key] { input().keyUp(key); });
}

void Bot::lean(double amount) {
    // The bots play on the desktop, where leaning left reads above 0.
    after(0, [amount] { input().setTilt(-std::clamp(amount, -1.0, 1.0)); });
}

void Bot::steerTowards(double gap, double deadZone) {
    int way = std::abs(gap) <= deadZone ? 0 : (gap > 0 ? 1 : -1);
    if (way != steering) {
        letGo(Key::Left);
        letGo(Key::Right);
        // A refused press is recorded as neither, so the change is tried again in the next frame.
        if (way != 0 && !hold(way < 0 ? Key::Left : Key::Right))
            way = 0;
        steering = way;
    }
    steered.push_back(steering);
    if (steered.size() > ReactionFrames)
        steered.pop_front();
}

} // namespace tobrik
