#pragma once

#include "minigames/punching_bag/punch_bag.h"

namespace tobrik {

/// A target on the bag, to be tapped before its time is up. It rides on the bag as it swings.
class PunchingBagClick : public Instance {
public:
    explicit PunchingBagClick(Handle<PunchingBagPunchBag> bag) : bag(std::move(bag)) {}

    /// Where it sits on the bag at rest.
    Vec2 spot;
    /// Where it will be that many frames from now.
    Vec2 positionAfter(int frames) const { return bag ? bag->carry(spot, frames) : position(); }
    bool hasFailed() const { return failed; }
    void fail();

private:
    void onCreate() override;
    void onStep() override;
    /// It pops up, overshooting a little; what takes the tap keeps its size.
    void onDraw(Canvas& canvas) override;

    Handle<PunchingBagPunchBag> bag;
    bool failed = false;
    int age = 0; ///< In frames.
};

} // namespace tobrik
