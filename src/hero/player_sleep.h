#pragma once

#include "core/prelude.h"

namespace tobrik {

/// The hero asleep, seen in place of the `Player`, with the night's shade over the room. Its maker gives it a skeleton.
class PlayerSleep : public Instance {
public:
    int animCount = 1;  ///< Its skeleton has the animations "sleep_1" up to this number.
    Sprite shadowFrame; ///< The shade, drawn in the middle of the screen; empty for none.
    double shadowScale = 1;

    void DrawPlayerSleep(Canvas& canvas) const;

private:
    void onAnimationEnd() override;
    void onDraw(Canvas& canvas) override { DrawPlayerSleep(canvas); }
};

} // namespace tobrik
