#pragma once

#include "core/prelude.h"

namespace tobrik {

/// The green band across the screen, in front of everything, which the rope must be crossing when the player taps.
/// After each jump it rises a little, and it thins as the rope speeds up.
class JumpingRopeCorrectField : public Instance {
public:
    static constexpr double Depth = -10;

    double basePosY = 0;  ///< Where the current rise is measured from.
    double maxInc = 0;    ///< How far a rise goes.
    double viewScale = 1; ///< How much taller the view is than the room.

    JumpingRopeCorrectField(double maxInc, double viewScale) : maxInc(maxInc), viewScale(viewScale) {}

private:
    void onCreate() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
};

} // namespace tobrik
