#pragma once

#include "core/prelude.h"

namespace tobrik {

/// A layer of scenery that sways slowly to and fro about the middle, or that drifts across the sky.
class HillDriveLayer : public Instance {
public:
    double tX = 0;
    double tSpd = 0.1;
    double direction = 0;

    /// Turns round at these drawn x, moves, and follows the road's shift.
    void drift(double turnLeft, double turnRight, double centre, double shift);
};

/// The band of sky over the horizon. It drifts left for ever, and tiles so that it never leaves a gap.
class HillDriveBlue : public HillDriveLayer {
    void onCreate() override;
    void onStep() override { x -= 0.1; }
    void onDraw(Canvas& canvas) override;
};

/// The town on the horizon, mirrored either side so that it fills the width.
class HillDriveBlocks : public HillDriveLayer {
    void onCreate() override;
    void onDraw(Canvas& canvas) override;
};

/// A ridge of hills, mirrored either side.
class HillDriveHill2 : public HillDriveLayer {
    void onCreate() override;
    void onDraw(Canvas& canvas) override;
};

/// A second ridge of hills, which sets off swaying the other way.
class HillDriveHill3 : public HillDriveLayer {
    void onCreate() override;
};

/// The clouds, which drift from one edge of the view to the other and back.
class HillDriveClouds : public HillDriveLayer {
public:
    explicit HillDriveClouds(const double& shift) : steeringShift(shift) {}

private:
    void onCreate() override;
    /// They drift whether the game runs or not.
    void onStep() override;
    const double& steeringShift;
};

} // namespace tobrik
