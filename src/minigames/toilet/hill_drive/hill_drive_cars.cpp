/*
 * Sets up the hero's car and the oncoming ones, and decides whether two cars crash by comparing
 * two rectangles of each.
 */
#include "minigames/toilet/hill_drive/hill_drive_cars.h"

namespace tobrik {

namespace {

constexpr double CabinShare = 0.45; ///< Of a car's height, from the top.
constexpr double CabinInset = 0.17; ///< Of a car's width, on either side of the cabin.

} // namespace

std::array<Rect, 2> HillDriveCarOutline(const Instance& car) {
    const Rect box = car.bounds();
    // A box 100 wide and 100 high from (0, 0) gives a cabin from x 17 to 83 and y 0 to 45, above a
    // full-width body from y 45 to 100.
    const double cabinBottom = box.top + CabinShare * box.height();
    const double inset = CabinInset * box.width();
    return {Rect{box.left + inset, box.top, box.right - inset, cabinBottom},
            Rect{box.left, cabinBottom, box.right, box.bottom}};
}

bool HillDriveCarsTouch(const Instance& one, const Instance& other) {
    if (!one.touches(other))
        return false;
    for (const Rect& part : HillDriveCarOutline(one))
        for (const Rect& otherPart : HillDriveCarOutline(other))
            if (part.overlaps(otherPart))
                return true;
    return false;
}

void HillDriveTobrikCar::onCreate() {
    setSprite("spr_HillDriveTobrikCar");
    depth = -180;
    animationSpeed = 0;
    show(Parked);
}

void HillDriveTobrikCar::show(Look look, bool mirrored) {
    setFrame(look);
    scale.x = mirrored ? -1 : 1;
}

void HillDriveEnemyCar::onCreate() {
    // Records the starting place in tX and tY, from which advance() works out the later positions.
    HillDriveApproaching::onCreate();
    setSprite(picture);
    depth = -100;
    direction = 90;
    scale = uniform(0.2);
}

} // namespace tobrik
