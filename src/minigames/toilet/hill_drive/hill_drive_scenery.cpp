#include "minigames/toilet/hill_drive/hill_drive_scenery.h"

#include <cmath>

namespace tobrik {

namespace {

constexpr double BlocksScale = 1.4;
constexpr double CloudSpeed = 0.3;

} // namespace

void HillDriveLayer::drift(double turnLeft, double turnRight, double centre, double shift) {
    if (x >= turnRight)
        direction = 180;
    else if (x <= turnLeft)
        direction = 0;
    tX += polar(tSpd, direction).x;
    x = centre + tX - shift;
}

void HillDriveBlue::onCreate() {
    setSprite("spr_HillDriveBlue");
    depth = 400;
    scale = {2 * viewWidth() / sprite().width(), 1};
}

void HillDriveBlue::onDraw(Canvas& canvas) {
    // Copies side by side from wherever it has drifted to, so that the sky never runs out.
    const double span = width();
    if (span <= 0)
        return;
    const double left = x - sprite().origin().x * scale.x;
    double from = left - std::ceil(left / span) * span;
    for (; from < viewWidth(); from += span)
        canvas.draw(sprite(), {from + sprite().origin().x * scale.x, y}, drawStyle());
}

void HillDriveBlocks::onCreate() {
    setSprite("spr_HillDriveBlocks");
    depth = 240;
    scale = uniform(BlocksScale);
}

void HillDriveBlocks::onDraw(Canvas& canvas) {
    // Mirrored copies either side, meeting the picture's edges, so that the town fills the width however the road
    // is shifted.
    const double span = width();
    drawSelf(canvas);
    for (const double side : {-1, 1})
        canvas.draw(sprite(), {x + side * (span - 1), y}, {.scale = {-scale.x, scale.y}});
}

void HillDriveHill2::onCreate() {
    setSprite("spr_HillDriveHill2");
    depth = 220;
}

void HillDriveHill2::onDraw(Canvas& canvas) {
    drawSelf(canvas);
    for (const double side : {-1, 1})
        canvas.draw(sprite(), {x + side * width(), y}, {.scale = {-1, 1}});
}

void HillDriveHill3::onCreate() {
    setSprite("spr_HillDriveHill3");
    depth = 220;
    direction = 180;
}

void HillDriveClouds::onCreate() {
    setSprite("spr_HillDriveClouds");
    depth = 180;
    tSpd = CloudSpeed;
}

void HillDriveClouds::onStep() {
    if (x >= viewWidth())
        direction = 180;
    else if (x <= -width())
        direction = 0;
    tX += polar(tSpd, direction).x;
    x = tX - steeringShift;
}

} // namespace tobrik
