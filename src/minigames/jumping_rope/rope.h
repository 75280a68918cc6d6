#pragma once

#include "core/prelude.h"

namespace tobrik {

class JumpingRopeGameController;

/// The rope. It runs down in front of the hero and up behind him, turning at his feet and at the top of the screen.
/// Its picture is the reach of the cord in which a jump counts; the cord itself is drawn from his hands.
class JumpingRopeRope : public Instance {
public:
    static constexpr double FrontDepth = 0;
    static constexpr double BackDepth = 20;

    JumpingRopeRope(double speed, double speedIncrement);

    double ropeSpd = 0;    ///< Its speed, pixels a frame.
    double ropeSpdInc = 0; ///< What a jump adds to it.
    bool isFront = false;  ///< On its way down in front of him.

    void speedUp();
    /// For good: it hangs where it is.
    void stop();

private:
    void onCreate() override;
    void onStep() override;
    void onCollisions() override;
    void onDraw(Canvas& canvas) override;

    JumpingRopeGameController& game() const;
    void turn();
    bool overlapsBand() const;
    /// The height of the middle of the cord, the part that is seen to cross the band.
    double cordY() const;

    double tangled = 0; ///< From 0 to 1 as it wraps round his feet after a trip.
};

} // namespace tobrik
