/*
 * Draws a target that follows the bag's swing and grows in as it ages; failing only swaps its
 * picture, and its owner removes it.
 */
#include "minigames/punching_bag/punching_bag_click.h"

#include <algorithm>

namespace tobrik {

namespace {

/// How a target pops up.
constexpr double PopFrames = 9;
constexpr double Overshoot = 1.7;

} // namespace

void PunchingBagClick::onCreate() {
    setSprite("spr_PunchingBagClick");
    scale = uniform(SceneScale());
    depth = -1;
}

void PunchingBagClick::fail() {
    failed = true;
    setSprite("spr_PunchingBagFailClick");
}

void PunchingBagClick::onStep() {
    ++age;
    if (bag) {
        moveTo(bag->carry(spot));
        angle = bag->swing.shownAngle;
    }
}

void PunchingBagClick::onDraw(Canvas& canvas) {
    // Age 0 gives a size of 0, age 6 about 1.09, and from age 9 on it stays at 1.
    const double grown = std::min(1.0, age / PopFrames);
    // Eases out past full size and back.
    const double pop = 1 + (grown - 1) * (grown - 1) * ((Overshoot + 1) * (grown - 1) + Overshoot);
    canvas.draw(sprite(), position(), {.scale = scale * pop, .angle = angle});
}

} // namespace tobrik
