#include "minigames/punching_bag/punch_bag.h"

#include "core/sound.h"
#include "minigames/punching_bag/punching_bag_game.h"

namespace tobrik {

namespace {

constexpr double OutTo = 10;
constexpr double BackTo = -5;
constexpr double LastBackTo = -8;
/// The share of the way to the rule's tilt that the drawn tilt goes in a frame.
constexpr double Smoothing = 0.3;
/// Frames of its shudder in a frame of the game.
constexpr double ShudderSpeed = 0.2;
/// Where the chain in its picture ends, above the top of the view, from the hook.
constexpr double ChainX = 36;
constexpr double ChainTop = -40;

bool isPlaying() {
    const auto* game = first<PunchingBagGameController>();
    return game && game->isGameRunning;
}

} // namespace

bool BagSwing::step() {
    shownAngle += (angle - shownAngle) * Smoothing;
    switch (animAngleState) {
    case Phase::Rest: return false;
    case Phase::Out:
        if (++angle > OutTo)
            animAngleState = Phase::Back;
        return false;
    case Phase::Back:
        if (--angle < (punchingBagEndMove ? LastBackTo : BackTo))
            animAngleState = Phase::Home;
        return false;
    case Phase::Home:
        if (++angle > 0)
            animAngleState = Phase::Over;
        return false;
    case Phase::Over: animAngleState = Phase::Rest; return punchingBagEndMove;
    }
    return false;
}

void PunchingBagPunchBag::onCreate() {
    setSprite("spr_PunchingBagPunchBag");
    scale = uniform(0.7 * SceneScale());
    animationSpeed = 0;
    hookPosition = position();
    moveTo(restPosition());
}

void PunchingBagPunchBag::takeBlow(double frames) {
    arm(Thud, std::max(1.0, frames));
}

// The swing of the punch before may not be over yet, and must not end the run.
void PunchingBagPunchBag::takeLastBlow(double frames) {
    takeBlow(frames);
    isLastBlowDue = true;
}

void PunchingBagPunchBag::stop() {
    disarm(Thud);
    stillShudder();
}

void PunchingBagPunchBag::stillShudder() {
    animationSpeed = 0;
    setFrame(0);
}

void PunchingBagPunchBag::onTimer(int) {
    animationSpeed = ShudderSpeed;
    swing.punchingBagEndMove = isLastBlowDue;
    swing.start();
    ChooseSound("snd_PunchBag");
}

void PunchingBagPunchBag::onStep() {
    if (!isPlaying())
        return;
    if (animationSpeed > 0 && static_cast<int>(frame()) >= sprite().frameCount() - 1)
        stillShudder();
    const bool isOver = swing.step();
    angle = swing.shownAngle;
    moveTo(carry(restPosition()));
    if (isOver) {
        first<PunchingBagGameController>()->isGameRunning = false;
        MiniGame_DataEnd();
    }
}

Vec2 PunchingBagPunchBag::carry(Vec2 spotAtRest, int framesAhead) const {
    BagSwing later = swing;
    for (int frame = 0; frame < framesAhead; ++frame)
        later.step();
    return hookPosition + rotated(spotAtRest - hookPosition, later.shownAngle);
}

void PunchingBagPunchBag::onDraw(Canvas& canvas) {
    if (hang > 0) {
        // From the top of the chain in the picture up past the hook.
        const Vec2 chainFoot = position() + rotated(Vec2(ChainX, ChainTop) * scale.x, angle);
        canvas.draw("spr_PunchingBagChain", chainFoot, {.scale = scale, .angle = angle});
    }
    drawSelf(canvas);
}

} // namespace tobrik
