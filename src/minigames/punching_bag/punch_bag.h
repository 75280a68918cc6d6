#pragma once

#include "core/prelude.h"

namespace tobrik {

/// How the bag tilts after a blow, a degree a frame: out, back past the middle and home again. The last swing, after a
/// miss, comes back further.
struct BagSwing {
    enum class Phase { Rest, Out, Back, Home, Over };

    Phase phase = Phase::Rest;
    double angle = 0;      ///< Counter-clockwise, so that a blow from the left sends the bag's foot to the right.
    double shownAngle = 0; ///< The tilt drawn: the same, with its turns rounded off.
    bool isFinal = false;

    void start() { phase = Phase::Out; }
    /// One frame. True in the frame in which the final swing is over.
    bool step();
};

/// The bag on its chain. It shudders and swings when a blow lands.
class PunchingBagPunchBag : public Instance {
public:
    BagSwing swing;

    /// The blow lands that many frames from now.
    void takeBlow(double frames);
    /// After a miss: the blow that sends it on its last swing, at which the run ends.
    void takeLastBlow(double frames);
    /// Where a spot of the bag at rest is now, or will be that many frames from now if nothing hits it meanwhile.
    Vec2 carry(Vec2 spotAtRest, int framesAhead = 0) const;
    /// Freezes it behind the end panel.
    void stop();

private:
    enum Timer { Thud };

    void onCreate() override;
    void onTimer(int) override;
    void onStep() override;

    void stillShudder();
};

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

    Handle<PunchingBagPunchBag> bag;
    bool failed = false;
};

} // namespace tobrik
