#include "minigames/toilet/ustawka/drive_entities.h"

#include <cmath>
#include <numbers>

namespace tobrik {

namespace {

constexpr double FanDepth = 20;
/// A little smaller than the hero, so that he stands out among them.
constexpr double FanScale = 0.85;
constexpr double DecorationDepth = 15;
/// Beneath everything that stands.
constexpr double FloorDepth = 30;
/// A fan's sway, a full swing in this many frames, and by how much he leans.
constexpr double SwayFrames = 70;
constexpr double SwayDegrees = 3;

} // namespace

DriveEntityHumans::DriveEntityHumans(const Sprite& look, Side side, int lookNumber) : look(look), number(lookNumber) {
    type = side;
}

void DriveEntityHumans::onCreate() {
    setSprite(look);
    depth = FanDepth;
    scale = uniform(FanScale);
    animationSpeed = 0;
    swayPhase = randomReal(0, SwayFrames);
}

// They sway about their feet, each in his own time, so that a line never looks like a row of posts.
void DriveEntityHumans::onStep() {
    swayPhase = std::fmod(swayPhase + 1, SwayFrames);
}

void DriveEntityHumans::onDraw(Canvas& canvas) {
    DrawStyle style = drawStyle();
    const double lean = isOffended() ? 0 : std::sin(swayPhase / SwayFrames * 2 * std::numbers::pi);
    style.angle += lean * SwayDegrees;
    canvas.draw(sprite(), position(), style);
}

void DriveKnockedOut::onCreate() {
    setSprite("spr_DriveKnockedOut");
    depth = FloorDepth;
    scale = uniform(FanScale);
    animationSpeed = 0;
    setFrame(lookNumber);
}

void DriveBush::onCreate() {
    setSprite("spr_DriveBush");
    depth = DecorationDepth;
    scale.x = 0.5;
}

void DriveTrashCan::onCreate() {
    setSprite("spr_DriveTrashCan");
    depth = DecorationDepth;
}

} // namespace tobrik
