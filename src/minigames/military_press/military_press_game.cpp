/*
 * Runs a balancing game in which the controller keeps the gauge and the hero keeps the barbell's
 * tilt. Each frame the hero takes the pull from the controller's angleAdd, moves baseAngle and
 * writes the result back as pointerPosX. The controller's timers meanwhile strengthen the pull and
 * move the margins that the pointer must not reach. Once it does, isGameEnding stops the
 * balancing, and the ends of two animations carry the run through the fall to MiniGame_DataEnd().
 */
#include "minigames/military_press/military_press_game.h"

#include "core/sound.h"
#include "core/values.h"
#include "minigames/countdown.h"
#include "minigames/gauge.h"
#include "minigames/steering.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr double TiltFactor = 1.2;
/// Within this far of the middle the barbell is balanced, and the side it last leant to pushes it out again.
constexpr double Middle = 3;
/// Within this far, held for `saveAlarm0` seconds, the pushing side changes.
constexpr double SideChangeRange = 5;
constexpr double MiddlePush = 0.1;
constexpr double FirstMargins = 20;
// The margins swing between these.
constexpr double WidestMargin = 25;
constexpr double NarrowestMargin = 10;
/// Where the hand's joint lies along the forearm: the local height from which the barbell is placed.
constexpr double HandOnForearm = 56;
/// From this frame of a fall the barbell has come down onto his shoulders.
constexpr double BarbellDownFrame = 50;
/// The gap kept between the gauge's pointer and the barbell's plates.
constexpr double GaugeClearance = 12;
/// The least of the floor that stays in sight below his feet.
constexpr double FloorBelowFeet = 40;

MilitaryPressGameController& controller() {
    return *first<MilitaryPressGameController>();
}

} // namespace

void MiniMilitaryPress_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(ini, section,
                   {{"movingBarSpeed", 5},
                    {"movingBarIncrement", 0.3},
                    {"angleAddition", 0.7},
                    {"angleAddIncrement", 0.05},
                    {"whenAddIncrement", 0.5}});
}

void MiniMilitaryPress_Pause() {
    StopGame();
}

void MilitaryPressGameController::onCreate() {
    MiniGameController::onCreate();
    // Read before the hero is created, because his onCreate copies angleAdd as the pull that he
    // returns to in the middle.
    movingBarSpd = GameParam("movingBarSpeed");
    movingBarInc = GameParam("movingBarIncrement");
    angleAdd = GameParam("angleAddition");
    angleAddInc = GameParam("angleAddIncrement");
    saveAlarm2 = GameParam("whenAddIncrement");
    create<Countdown>({}, [this] { start(); });

    const double roomY = RoomSize.y - PlayerMini::referenceHeight() / 2;
    const double size = ViewScale();
    MilitaryPressTobrik& tobrik = create<MilitaryPressTobrik>({viewCentre().x, roomY});
    // Keeps his distance from the floor in proportion: 300 above the room's bottom becomes 150
    // above the view's at a scale of 0.5.
    tobrik.y = viewHeight() - (RoomSize.y - roomY) * size;
    barOffsetY *= size;
    // On a display shorter than the room he would lift the barbell into the gauge: he stands lower instead, as far as
    // the floor below him allows.
    const double lower = HorizontalGaugeBottom(barOffsetY) + GaugeClearance - tobrik.bounds().top;
    const double floorLeft = viewHeight() - FloorBelowFeet - tobrik.bounds().bottom;
    // He is never raised, and the floor's limit wins: with 30 wanted and 18 left he moves 18. The
    // inner max keeps the upper bound from falling below 0, which std::clamp doesn't allow.
    tobrik.y += std::clamp(lower, 0.0, std::max(floorLeft, 0.0));
    AlignBackdrop(roomY, tobrik.y);
    scoreLabel->colBack = engine::Red;
}

void MilitaryPressGameController::start() {
    if (!isGameRunning) {
        isGameRunning = true;
        LoadGymMusic();
    }
    arm(Second, seconds(1));
    arm(Growth, seconds(saveAlarm2));
    // A count of frames, not seconds, so a larger movingBarSpeed makes the margins move less
    // often.
    arm(Margins, movingBarSpd);
}

void MilitaryPressGameController::onStop() {
    for (PlayerMini& hero : all<PlayerMini>())
        hero.animationSpeed = 0;
}

void MilitaryPressGameController::onTimer(int slot) {
    // The three game timers re-arm themselves below, so one that is dropped here stays silent from
    // then on.
    if (!isGameRunning && slot != NextTrack)
        return;
    switch (slot) {
    case Second:
        ++gameTime;
        addScore(1);
        arm(Second, seconds(1));
        break;
    case Growth:
        angleAdd += angleAddInc;
        arm(Growth, seconds(saveAlarm2));
        break;
    case Margins:
        moveMargins();
        arm(Margins, movingBarSpd);
        break;
    default: MiniGameController::onTimer(slot);
    }
}

void MilitaryPressGameController::moveMargins() {
    if (barMovingState == MarginPhase::Growing) {
        barLeftPosX += movingBarInc;
        barRightPosX += movingBarInc;
        // Testing the left margin is enough, as both start at FirstMargins and take the same
        // steps. The limit may be overshot by part of a step: from 20 in steps of 0.3, the turn
        // comes at 25.1, after 17 steps.
        if (barLeftPosX >= WidestMargin)
            barMovingState = MarginPhase::Shrinking;
    } else {
        barLeftPosX -= movingBarInc;
        barRightPosX -= movingBarInc;
        if (barLeftPosX <= NarrowestMargin)
            barMovingState = MarginPhase::Growing;
    }
}

void MilitaryPressGameController::onDraw(Canvas& canvas) {
    MiniGameController::onDraw(canvas);
    const GaugeZone zone = {barLeftPosX, indicatorMaxPos - barRightPosX};
    const double pointer = pointerPosX / indicatorMaxPos * 100;
    DrawHorizontalGauge(canvas, barOffsetY, zone, isGameRunning ? std::optional(pointer) : std::nullopt);
}

void MilitaryPressTobrik::onCreate() {
    PlayerMini::onCreate();
    MilitaryPressGameController& game = controller();
    baseAngleAddition = game.angleAdd;
    maxAngle = game.indicatorMaxPos / 2;
    animLeftDuration = skeleton().frameCount(TipLeft);
    animRightDuration = skeleton().frameCount(TipRight);
    addAngle = randomReal(0.005, 0.01);
    startTimeToChange = seconds(0.1);
    endTimeToChange = seconds(0.3);
    play(Idle);
    game.barLeftPosX = game.barRightPosX = FirstMargins;
    arm(SideChange, seconds(saveAlarm0));
    arm(DriftChange, randomReal(startTimeToChange, endTimeToChange));
}

void MilitaryPressTobrik::onTimer(int slot) {
    if (slot == DriftChange) {
        changeDrift();
        return;
    }
    // tip() re-arms this timer whenever it runs, so it fires once the barbell has gone a full
    // saveAlarm0 without tipping, and not again until it has tipped anew. If no side is set yet,
    // toRight is false and the left is chosen.
    if (std::abs(baseAngle) <= SideChangeRange) {
        const bool toRight = isLeftFalling && !isRightFalling;
        isLeftFalling = !toRight;
        isRightFalling = toRight;
    }
}

void MilitaryPressTobrik::changeDrift() {
    const double direction = chance(0.5) ? -1 : 1;
    arm(DriftChange, randomReal(startTimeToChange, endTimeToChange));
    // The range climbs and widens with each change, without a limit: it begins at 0.005 to 0.01
    // and after ten changes is 0.015 to 0.025. The direction is drawn afresh each time.
    addAngle = direction * randomReal(startAddAngle, startAddAngle + deltaAngle);
    deltaAngle += decreentAddAngle / 2;
    startAddAngle += decreentAddAngle;
}

void MilitaryPressTobrik::onStep() {
    PlayerMini::onStep();
    const bool isFalling = plays(FallLeft) || plays(FallRight);
    // Stands before the return below, since isGameEnding is already set during the fall. hasLanded
    // still holds the last frame's answer here, so the sound plays once.
    if (isFalling && frame() >= BarbellDownFrame && !hasLanded)
        PlaySound("snd_MilitaryPressDrop");
    hasLanded = isFalling && frame() >= BarbellDownFrame;
    MilitaryPressGameController& game = controller();
    if (!game.isGameRunning || game.isGameEnding)
        return;
    const double pull = game.angleAdd;
    baseAngle += SidewaysTilt() * TiltFactor;
    if (std::abs(baseAngle) <= Middle)
        balance(pull);
    else
        tip(baseAngle < 0 ? -1 : 1, pull);
    baseAngle += addAngle;
    if (!game.isGameEnding)
        game.pointerPosX = game.indicatorMaxPos / 2 + baseAngle;
}

void MilitaryPressTobrik::balance(double pull) {
    // Either side pushes it to the right while the pull is stronger than the push: the left one more.
    if (isLeftFalling && !isRightFalling)
        baseAngle += MiddlePush + pull;
    else if (isRightFalling && !isLeftFalling)
        baseAngle += pull - MiddlePush;
    // Reaching the middle undoes what the Growth timer has added. This frame has still moved by
    // the old pull, which onStep took beforehand.
    if (isLeftFalling || isRightFalling)
        controller().angleAdd = baseAngleAddition;
}

void MilitaryPressTobrik::tip(int side, double pull) {
    MilitaryPressGameController& game = controller();
    baseAngle += side * pull;
    isLeftFalling = side < 0;
    isRightFalling = side > 0;
    arm(SideChange, seconds(saveAlarm0));
    baseAngle = std::clamp(baseAngle, -maxAngle, maxAngle);

    // The pointer is where onStep left it a frame ago. With margins of 20 he falls at 20 or less
    // on the left and at 80 or more on the right, which is a tilt of 30 either way.
    const bool pastMargin =
        side < 0 ? game.pointerPosX <= game.barLeftPosX : game.pointerPosX >= game.indicatorMaxPos - game.barRightPosX;
    if (pastMargin) {
        // Only the state changes here. onStep no longer sets the frame, so the current animation
        // runs to its end, and onAnimationEnd then starts the fall.
        animState = side < 0 ? FallingLeft : FallingRight;
        game.isGameEnding = true;
        return;
    }
    if (std::floor(frame()) == 0)
        baseAngle = 0;
    const double duration = side < 0 ? animLeftDuration : animRightDuration;
    play(side < 0 ? TipLeft : TipRight);
    // The tilt picks the pose: 20 of 50 in an animation of 30 frames shows frame 12.
    setFrame(std::floor(std::abs(baseAngle) * duration / maxAngle));
}

void MilitaryPressTobrik::onAnimationEnd() {
    MilitaryPressGameController& game = controller();
    if (!game.isGameRunning)
        return;
    switch (animState) {
    case FallingLeft:
    case FallingRight:
        PlaySound("snd_Fail");
        play(animState == FallingLeft ? FallLeft : FallRight);
        // isGameRunning stays true until the fall is over, so the score would go on rising if this
        // timer weren't stopped.
        game.stopSeconds();
        animState = FallPlaying;
        break;
    case FallPlaying:
        game.isGameRunning = false;
        freezeAtEnd();
        MiniGame_DataEnd();
        break;
    default: play(Idle);
    }
}

void MilitaryPressTobrik::onDraw(Canvas& canvas) {
    // Drawn first, so that his figure covers it.
    drawBarbell(canvas);
    PlayerMini::onDraw(canvas);
}

void MilitaryPressTobrik::drawBarbell(Canvas& canvas) const {
    // His own left hand is the one on the right of the screen, and the barbell turns from it towards his right.
    const auto ownLeft = bone("hand_right");
    const auto ownRight = bone("hand_left");
    if (!ownLeft || !ownRight)
        return;
    const double halfSpan = (ownRight->position() - ownLeft->position()).length() / 2;
    const bool isDown = (plays(FallLeft) || plays(FallRight)) && frame() >= BarbellDownFrame;
    const Vec2 place = isDown ? Vec2(ownRight->worldX - halfSpan, y + HandOnForearm - 400)
                              : Vec2(ownLeft->worldX - halfSpan, y + HandOnForearm - 525);
    canvas.draw("spr_MilitaryPressBarbell", place,
                {.scale = scale - Vec2(0.2, 0.4),
                 .angle = vec2_direction(ownLeft->position(), ownRight->position()),
                 .tint = tint,
                 .alpha = alpha});
}

} // namespace tobrik
