/*
 * Runs the loop of targets and punches, which the first miss ends. A timer shows a target on the
 * bag, and a tap or a second timer decides between hit() and miss(). These don't animate the hero
 * themselves: they leave the outcome in animationState, which nextMove() turns into his next
 * animation and a blow timed to it. After a miss gameEnd blocks further targets and taps, while
 * isGameRunning stays true until the bag's last swing is over.
 */
#include "minigames/punching_bag/punching_bag_game.h"

#include "core/log.h"
#include "core/particles.h"
#include "core/sound.h"
#include "minigames/countdown.h"

#include <algorithm>

namespace tobrik {

namespace {

/// How far right of the bag's hook the middle of the target area lies, in a view of the room's size.
constexpr double TargetAreaShift = 25;
/// The share of the bag's width on either side of that middle that targets may take.
constexpr double TargetAreaHalfWidth = 0.3;
constexpr int FailedSwingDelay = 10;
/// Where the blows land: a punch at three fifths of it, the failed swing half-way.
constexpr double PunchLands = 3.0 / 5;
constexpr double FailedSwingLands = 1.0 / 2;
/// Leaves room for the sums of tenths of a second, which are not exact.
constexpr double Leeway = 1e-9;

/// Takes a step off a time, unless that would bring it below its floor.
void shorten(double& time, double step, double floor) {
    // A step is taken whole or not at all: 0.35 less 0.1 stays 0.35 over a floor of 0.3. The
    // leeway matters because 0.3 - 0.1 comes out just under 0.2 and would otherwise be refused at
    // that floor.
    if (time - step >= floor - Leeway)
        time -= step;
}

} // namespace

void MiniPunchingBag_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(
        ini, section,
        {{"whenClickObjectAppear", 1}, {"clickObjectTimeLife", 1}, {"gameScoreIncrement", 2}, {"gameSpeedUp", 1}});
}

void MiniPunchingBag_Pause() {
    StopGame();
}

void PunchingBagGameController::onCreate() {
    MiniGameController::onCreate();
    timeDecrease = GameParam("gameSpeedUp");
    // Times of 0 or less, and a target would never come or never go.
    saveAlarm2 = PositiveGameParam("whenClickObjectAppear", 1);
    saveAlarm5 = PositiveGameParam("clickObjectTimeLife", 1);
    // Clamped before the cast, since a double beyond the range of int has no defined result.
    // Fractions are cut off: 2.7 scores 2.
    gameScoreInc = static_cast<int>(std::clamp(GameParam("gameScoreIncrement"), 0.0, 10'000.0));
    const double size = SceneScale();
    // Measured from the top of the resting bag. The second is a height, not an end: targetArea()
    // adds it to the first, so at full size targets lie from 310 to 860 below the top.
    punchBagStartBoxY = 310 * size;
    punchBagEndBoxY = 550 * size;
    scoreLabel->colBack = engine::Red;

    const double feetY = RoomSize.y - PlayerMini::referenceHeight() + 250;
    tobrikIns = create<PunchingBagTobrik>({Sprite("spr_PlayerMini").width() / 2 + 150, feetY * size + SceneDrop()});
    AlignBackdrop(feetY, tobrikIns->y);
    const Sprite bag = "spr_PunchingBagPunchBag";
    // The hook stays at the top of the view, and the chain is as long as the hero is lowered, so
    // the two keep level on a tall display.
    punchBag = create<PunchingBagPunchBag>({viewWidth() - bag.width() / 2 - 50, 0}, SceneDrop());

    create<Countdown>({}, [this] { start(); });
}

void PunchingBagGameController::start() {
    isGameRunning = true;
    LoadGymMusic();
    arm(NewTarget, 1);
}

Rect PunchingBagGameController::targetArea() const {
    const double halfWidth = punchBag->sprite().width() * punchBag->scale.x * TargetAreaHalfWidth;
    const Vec2 bagTop = punchBag->restPosition();
    const double middle = bagTop.x + TargetAreaShift * SceneScale();
    return {middle - halfWidth, bagTop.y + punchBagStartBoxY, middle + halfWidth,
            bagTop.y + punchBagStartBoxY + punchBagEndBoxY};
}

void PunchingBagGameController::onTimer(int slot) {
    switch (slot) {
    case NewTarget:
        if (isGameRunning && !gameEnd && !exists<PunchingBagClick>())
            showTarget();
        break;
    case TargetOver:
        if (isGameRunning && !disableAlarm5)
            if (auto* target = first<PunchingBagClick>())
                miss(*target);
        break;
    case AfterMiss:
        // After a tap beside the target the failed swing may already have been played. Setting the
        // state back would make him swing twice.
        if (animationState != HeroNext::Freeze)
            animationState = HeroNext::FailedSwing;
        break;
    default: MiniGameController::onTimer(slot);
    }
}

void PunchingBagGameController::showTarget() {
    const Rect area = targetArea();
    // Chosen on the bag at rest; carry() then turns it to where the bag has swung by now. The
    // target keeps the resting spot, from which it works out its place each frame.
    const Vec2 spot = {area.left + randomInt(0, static_cast<int>(area.width())),
                       area.top + randomReal(0, area.height())};
    PunchingBagClick& target = create<PunchingBagClick>(punchBag->carry(spot), punchBag);
    target.spot = spot;
    armSeconds(TargetOver, saveAlarm5);
    disableAlarm5 = false;
}

void PunchingBagGameController::judgeTap(Vec2 point) {
    PunchingBagClick* target = first<PunchingBagClick>();
    if (!target || !isGameRunning || gameEnd || tobrikIns->isBusy())
        return;
    if (target->covers(point) || tobrikIns->pressedOnTarget()) {
        hit(*target, ShortestLife);
    } else {
        animationState = HeroNext::FailedSwing;
        miss(*target);
    }
}

void PunchingBagGameController::hit(PunchingBagClick& target, double shortestLife) {
    addScore(gameScoreInc);
    animationState = HeroNext::Punch;
    disableAlarm5 = true;
    disarm(TargetOver);
    // Shortened before NewTarget is armed, so this hit already brings the next target sooner. The
    // target itself is destroyed last, because the sparkle needs its position and depth.
    shorten(saveAlarm2, timeDecrease, QuickestTarget);
    shorten(saveAlarm5, timeDecrease, shortestLife);
    armSeconds(NewTarget, saveAlarm2);
    particle_create(Burst::Sparkle, target.position(), target.depth - 1);
    PlaySound("snd_PunchingBagHit");
    target.destroy();
}

// A target that times out is missed the same way, except that the hero takes a moment to notice.
void PunchingBagGameController::miss(PunchingBagClick& target) {
    arm(AfterMiss, FailedSwingDelay);
    gameEnd = true;
    disableAlarm5 = true;
    disarm(NewTarget);
    target.fail();
    PlaySound("snd_Fail");
}

// Punch falls back to Bounce, so that one hit gives one punch. FailedSwing leads to Freeze, which
// no later call here leaves.
void PunchingBagGameController::nextMove() {
    if (!isGameRunning)
        return;
    switch (animationState) {
    case HeroNext::Bounce: tobrikIns->play(PunchingBagTobrik::Bounce); break;
    case HeroNext::Punch:
        tobrikIns->play(randomElement(PunchingBagTobrik::Punches));
        // Must follow play(), as the length is that of the animation now playing: 20 frames put
        // the blow at frame 12.
        punchBag->takeBlow(tobrikIns->length() * PunchLands);
        animationState = HeroNext::Bounce;
        break;
    case HeroNext::FailedSwing:
        tobrikIns->play(PunchingBagTobrik::FailedSwing);
        animationState = HeroNext::Freeze;
        disarm(NewTarget);
        disarm(TargetOver);
        punchBag->takeLastBlow(tobrikIns->length() * FailedSwingLands);
        break;
    case HeroNext::Freeze: tobrikIns->freezeAtEnd(); break;
    }
}

void PunchingBagGameController::armSeconds(int slot, double time) {
    // At 60 frames a second, 0.9 becomes 54 frames. A time that rounds to 0 still waits one frame.
    arm(slot, std::max(1.0, std::round(seconds(time))));
}

void PunchingBagGameController::onKeyPress(Key key) {
    // In debug mode Space hits the target without a tap, and isn't passed on even when there is
    // nothing to hit.
    if (isDebugMode && key == Key::Space) {
        auto* target = nearest<PunchingBagClick>(tobrikIns->position());
        if (target && isGameRunning && !gameEnd && !tobrikIns->isBusy())
            hit(*target, QuickestTarget);
    } else {
        MiniGameController::onKeyPress(key);
    }
}

void PunchingBagGameController::onStop() {
    destroyAll<PunchingBagClick>();
    tobrikIns->animationSpeed = 0;
    punchBag->stop();
}

void PunchingBagGameController::onDraw(Canvas& canvas) {
    MiniGameController::onDraw(canvas);
    if (isDebugMode && canvas.view() == 0)
        drawTargetArea(canvas);
}

void PunchingBagGameController::drawTargetArea(Canvas& canvas) const {
    const Rect area = targetArea();
    const Vec2 middle = area.centre();
    canvas.resetPen();
    canvas.line({area.left, 0}, {area.left, viewHeight()}, 2);
    canvas.line({area.right, 0}, {area.right, viewHeight()}, 2);
    canvas.line({0, area.top}, {viewWidth(), area.top}, 2);
    canvas.line({0, area.bottom}, {viewWidth(), area.bottom}, 2);
    canvas.colour = engine::Green;
    canvas.line({middle.x, 0}, {middle.x, viewHeight()}, 2);
    canvas.line({0, middle.y}, {viewWidth(), middle.y}, 2);
}

} // namespace tobrik
