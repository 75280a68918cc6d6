#include "minigames/toilet/builder/builder_scenery.h"

#include "core/values.h"

namespace tobrik {

namespace {

/// Where a cloud starts, from the middle of the screen, as a share of the screen's width: a little beyond a side.
constexpr double CloudStart = 0.65;
/// The cloud's depth lies this far from the controller's, on one side or the other.
constexpr double CloudLayer = 5;

} // namespace

void BuilderCloud::onCreate() {
    setSprite("spr_BuilderCloud");
    const int side = choose({-1, 1});
    moveTo({std::round(viewWidth() * (0.5 + CloudStart * side)), std::round(viewHeight() * randomReal(-0.5, 0.8))});
    setFrame(randomFrame(sprite()));
    animationSpeed = 0;
    angle = randomReal(-6, 6);
    const double size = randomReal(0.7, 1.2);
    scale = {size * choose({-1, 1}), size};
    velocity.x = -side * randomReal(0.1, 0.6);
    depth += choose({-CloudLayer, CloudLayer});
}

// Only once it has gone past the far side, or sunk below the screen as the view rose.
void BuilderCloud::onOutsideRoom() {
    const double span = std::abs(width());
    const bool pastFarSide = velocity.x < 0 ? x < -span : velocity.x > 0 && x > viewWidth() + span;
    if (pastFarSide || y > viewHeight())
        destroy();
}

void BuilderCollapsed::onCreate() {
    spr_width = Sprite("spr_BuilderWall").width();
    gravity = -0.3;
}

void BuilderCollapsed::launch(double speed, double degreesPerFrame, double lift) {
    velocity = {speed, 0};
    rot_spd = degreesPerFrame;
    gravity = lift;
}

void BuilderCollapsed::onStep() {
    if (frozen)
        return;
    alpha -= alp_spd;
    angle += rot_spd;
    if (alpha <= 0) {
        destroy();
        return;
    }
    gravity += 0.1;
}

void BuilderDust::onCreate() {
    setSprite("spr_BuilderDust");
    alpha = 0;
    setFrame(randomFrame(sprite()));
    animationSpeed = 0;
    const double size = randomReal(0.7, 1.5);
    scale = {size * choose({-1, 1}), size};
    fadeMax = seconds(randomReal(0.2, 0.4));
}

void BuilderDust::onStep() {
    if (frozen)
        return;
    y -= 1;
    fadeCur += fadeDir;
    if (fadeDir > 0 && fadeCur >= fadeMax) {
        fadeCur = fadeMax;
        fadeDir = -1;
    } else if (fadeDir < 0 && fadeCur <= 0) {
        destroy();
        return;
    }
    alpha = fadeCur / fadeMax;
}

void BuilderRoof::onCreate() {
    setSprite("spr_BuilderRoof");
    width = 0;
}

bool BuilderRoof::fall() {
    if (landed)
        return false;
    y += spd;
    if (y < target)
        return false;
    y = target;
    spd = 0;
    landed = true;
    return true;
}

} // namespace tobrik
