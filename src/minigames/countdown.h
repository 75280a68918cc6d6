#pragma once

#include "core/prelude.h"

namespace tobrik {

/// Draws a big 3, 2 or 1 in the middle of the view, and nothing for any other value.
void MiniGameCountdown(Canvas& canvas, int value);

/// Counts 3, 2, 1 over the game, then starts it. The end of the run removes it, so a game ended early never starts.
class Countdown : public Instance {
public:
    explicit Countdown(std::function<void()> onZero) : onZero(std::move(onZero)) {}

private:
    enum Timer { Tick };

    void onCreate() override;
    void onTimer(int) override;
    void onDraw(Canvas& canvas) override { MiniGameCountdown(canvas, timeBeforeStart); }

    std::function<void()> onZero;
    int timeBeforeStart = 3;
};

} // namespace tobrik
