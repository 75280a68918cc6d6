#pragma once

#include "core/prelude.h"

namespace tobrik {

struct HillDriveView;

/// What lamps and enemy cars share: they wait below the horizon, rise over the crest, come down the road while they
/// lead, and then speed up and grow until they have left the screen.
class HillDriveApproaching : public Instance {
public:
    double tSpd = 0; ///< Its speed along its heading.
    double tX = 0;   ///< Its position before the steering shift.
    double tY = 0;
    double direction = 90; ///< Its heading.
    int riseDelay = 0;     ///< Frames that it waits at the waiting line before it rises.

    /// Moves it along its heading, and places it on the shifted road.
    void advance(double shift);

protected:
    void onCreate() override { tX = x, tY = y; }
};

/// A street lamp that comes over the crest at one side of the road; those on the right are drawn mirrored.
class HillDriveStreetLight : public HillDriveApproaching {
public:
    explicit HillDriveStreetLight(bool isRight) : isRight(isRight) {}
    const bool isRight;

private:
    void onCreate() override;
    void onDraw(Canvas& canvas) override;
};

class HillDriveLeftStreetLights : public HillDriveStreetLight {
public:
    HillDriveLeftStreetLights() : HillDriveStreetLight(false) {}
};

class HillDriveRightStreetLights : public HillDriveStreetLight {
public:
    HillDriveRightStreetLights() : HillDriveStreetLight(true) {}
};

/// The approach of a side's lamps or of the enemy cars, with the values that tell them apart.
struct HillDriveApproach {
    double baseScale = 0.2; ///< At the horizon; one more at the bottom of the screen.
    double leadHeading = 270;
    double riseSpeed = 3;
    double leadSpeed = 3;
    double leadDistance = 20; ///< Below the horizon, where the next one starts rising.
};

/// One frame of the approach cycle for one of them. Gives true when the leader has gone far enough that the next
/// should start.
bool HillDriveApproachStep(HillDriveApproaching& item, HillDriveApproaching* leader, bool& isLeaderVisible,
                           const HillDriveApproach& rule, const HillDriveView& view, double shift);

} // namespace tobrik
