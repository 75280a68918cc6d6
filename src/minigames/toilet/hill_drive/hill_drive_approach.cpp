#include "minigames/toilet/hill_drive/hill_drive_approach.h"

#include "minigames/toilet/hill_drive/hill_drive_road.h"

#include <algorithm>

namespace tobrik {

namespace {

/// Lamps and cars gain this much speed every frame once they come down the road.
constexpr double Acceleration = 0.2;
/// Lamps and cars wait at this depth: behind the road picture, which hides them until they come over the crest, and
/// in front of the scenery, so that they rise over it rather than appear from nowhere.
constexpr double WaitingDepth = -100;

} // namespace

void HillDriveApproaching::advance(double shift) {
    const Vec2 step = polar(tSpd, direction);
    tX += step.x;
    tY += step.y;
    x = tX - shift;
    y = tY;
}

bool HillDriveApproachStep(HillDriveApproaching& item, HillDriveApproaching* leader, bool& isLeaderVisible,
                           const HillDriveApproach& rule, const HillDriveView& view, double shift) {
    const double horizon = view.horizon();
    item.scale = uniform(rule.baseScale + (item.y - horizon) / view.ground());
    item.tSpd += Acceleration;
    if (leader) {
        if (leader->y > horizon && !isLeaderVisible) {
            leader->tSpd = leader->riseDelay > 0 ? 0 : rule.riseSpeed;
            if (&item == leader)
                leader->riseDelay = std::max(0, leader->riseDelay - 1);
            leader->direction = 90;
            // It rises at the size it will have at the horizon, so that it doesn't jump there.
            leader->scale = uniform(rule.baseScale);
        } else if (!isLeaderVisible) {
            isLeaderVisible = true;
        }
        if (isLeaderVisible) {
            leader->direction = rule.leadHeading;
            leader->tSpd = rule.leadSpeed;
            leader->depth = -leader->y;
        }
    }
    item.advance(shift);
    if (leader && isLeaderVisible && leader->y >= horizon + rule.leadDistance) {
        isLeaderVisible = false;
        return true;
    }
    return false;
}

void HillDriveStreetLight::onCreate() {
    HillDriveApproaching::onCreate();
    setSprite("spr_HillDriveStreetLight");
    scale = uniform(0.1);
    depth = WaitingDepth;
}

void HillDriveStreetLight::onDraw(Canvas& canvas) {
    canvas.draw(sprite(), position(), {.scale = {isRight ? -scale.x : scale.x, scale.y}});
}

} // namespace tobrik
