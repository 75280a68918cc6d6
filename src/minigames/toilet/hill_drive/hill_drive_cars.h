#pragma once

#include "minigames/toilet/hill_drive/hill_drive_approach.h"

#include <array>

namespace tobrik {

/// The hero's car, seen from behind at the bottom of the screen. It never moves: steering slides the road.
class HillDriveTobrikCar : public Instance {
public:
    enum Look { Parked, Straight, Turning };

    double tobrikCarHSpd = 13; ///< How far the road slides in a frame of steering.

    void show(Look look, bool mirrored = false);

private:
    void onCreate() override;
};

/// An oncoming car. It follows the lamps' approach in one of three lanes.
class HillDriveEnemyCar : public HillDriveApproaching {
public:
    explicit HillDriveEnemyCar(int lane, Sprite picture) : lane(lane), picture(std::move(picture)) {}
    const int lane;

private:
    void onCreate() override;
    Sprite picture;
};

/// Where the solid parts of a car's picture lie on the screen: its body, and the narrower cabin above it. The car
/// pictures are drawn to this outline, so that two cars crash only when their pictures meet.
std::array<Rect, 2> HillDriveCarOutline(const Instance& car);
bool HillDriveCarsTouch(const Instance& one, const Instance& other);

} // namespace tobrik
