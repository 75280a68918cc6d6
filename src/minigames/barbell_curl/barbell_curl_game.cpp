/*
 * Runs a game of taps in which a pointer has to be pushed into a climbing zone. The hero's key
 * handlers pass taps to press() and release(), which start the game or speed up the pointer, while
 * two repeating timers sink the pointer and count down the time for the lift. onStep() compares
 * the pointer with the zone and starts a lift or a fail. The hero's onAnimationEnd() closes the
 * loop through liftEnded() or failEnded(). Both classes read isGameRunning and isWinning, which
 * gate taps, timers and the hero's pose.
 */
#include "minigames/barbell_curl/barbell_curl_game.h"

#include "core/mini_data.h"
#include "core/sound.h"

#include <algorithm>

namespace tobrik {

namespace {

// The gauge stands at the right edge, this far from the top and the bottom of the view and from its side.
constexpr double BarOffsetY = 300;
constexpr double BarOffsetX = 40;
constexpr Vec2 TimeBarPlace = {100, 200};
// While he lifts, the pointer sinks by this much a frame and the zone climbs by this much.
constexpr double LiftSink = 1.6;
constexpr double ZoneClimb = 0.4;
constexpr double HighestZoneTop = 15; ///< The least that `barTopPosY` falls to.
constexpr double DropDelay = 20;      ///< Frames from a fail until he lets go.
constexpr double DropSpeed = 10;
constexpr double DropDepth = 200;

Rect gaugeArea() {
    const double width = Sprite("spr_VFillBarRedMini").width() + 10;
    const double left = viewWidth() - width - BarOffsetX;
    return {left, BarOffsetY, left + width, viewHeight() - BarOffsetY};
}

} // namespace

void MiniBarbellCurlSt_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(ini, section,
                   {{"barPosIncrement", 5},
                    {"pointerDecrementTime", 0.3},
                    {"pointerPosIncrement", 1.7},
                    {"pointerPosDecrement", 1.2},
                    {"gameTimeMaximum", 10},
                    {"gameTimeDecrement", 0.5},
                    {"gameScoreIncrement", 20}});
}

void MiniBarbellCurlSt_Pause() {
    StopGame();
}

void BarbellCurlStGameController::onCreate() {
    MiniGameController::onCreate();
    BarPosInc = GameParam("barPosIncrement");
    saveAlarm1 = GameParam("pointerDecrementTime");
    pointerPosInc = GameParam("pointerPosIncrement");
    pointerPosDec = GameParam("pointerPosDecrement");
    gameTimeMax = GameParam("gameTimeMaximum");
    gameTimeDec = GameParam("gameTimeDecrement");
    gameScoreInc = GameParam("gameScoreIncrement");
    gameTime = gameTimeMax * 100;

    // Both timers run from the start, but tickPointer() and countLiftTime() return at once until
    // the first tap sets isGameRunning.
    arm(PointerTick, seconds(saveAlarm1));
    arm(LiftTime, 2);
    // The whole view acts as the Left key, so a tap anywhere reaches the hero's onKeyPress() and
    // onKeyRelease().
    input().addTouchKey(Rect::at({}, viewSize()), Key::Left);

    const double size = ViewScale();
    const double standY = RoomSize.y - PlayerMini::referenceHeight() + 150;
    tobrik = create<BarbellCurlStTobrik>({viewCentre().x - 30 * size, standY * size});
    tobrik->scale = uniform(1.4 * size);
    scoreLabel->colBack = engine::Red;
    AlignBackdrop(standY, tobrik->y);
    LoadGymMusic();
}

void BarbellCurlStGameController::onStop() {
    isGameEnd = true;
    isWinning = false;
}

void BarbellCurlStGameController::press() {
    if (isGameRunning && !isGameEnd && !isWinning)
        isLeftButtonPressed = true;
}

void BarbellCurlStGameController::release() {
    isLeftButtonPressed = false;
    if (!isGameEnd && !isGameRunning && !isWinning) {
        // The first tap only starts the game.
        isGameRunning = true;
        arm(PointerTick, saveAlarm1);
        allowBarbellFalling = false;
    } else if (isGameRunning && !isWinning && isWinningAnimEnd && pointer.position <= 100 - pointerPosInc) {
        // A push needs the last lift to be over and room for a whole increment below 100. With 1.7
        // and 1.2 it adds 0.5 to the speed.
        pointer.speed += pointerPosInc - pointerPosDec;
    }
}

void BarbellCurlStGameController::onTimer(int slot) {
    switch (slot) {
    case Drop: allowBarbellFalling = true; break;
    case PointerTick:
        tickPointer();
        arm(PointerTick, saveAlarm1);
        break;
    case LiftTime:
        // Armed before counting because countLiftTime() may call fail(), which disarms this timer;
        // arming it afterwards would start it again in a lost game.
        arm(LiftTime, 1);
        countLiftTime();
        break;
    default: MiniGameController::onTimer(slot);
    }
}

void BarbellCurlStGameController::tickPointer() {
    if (!isGameRunning)
        return;
    if (isWinning) {
        tobrik->animationSpeed = 1;
        return;
    }
    if (pointer.position > pointerPosDec)
        pointer.position -= pointerPosDec;
    if (pointer.speed != 0)
        pointer.coast();
}

void BarbellCurlStGameController::countLiftTime() {
    if (!isGameRunning)
        return;
    // The clock stands still while a lift plays, since the animation speed is then 1.
    if (gameTime > 0 && tobrik->animationSpeed < 1)
        --gameTime;
    if (gameTime <= 0)
        fail(true);
}

void BarbellCurlStGameController::fail(bool withSound) {
    tobrik->play(BarbellCurlStTobrik::Fail);
    if (withSound)
        PlaySound("snd_Fail");
    arm(Drop, DropDelay);
    // Clearing isGameRunning stops onStep() from judging the pointer again, and isGameEnd keeps
    // release() from starting a new game while the fail plays.
    isGameRunning = isWinning = false;
    isGameEnd = true;
    disarm(PointerTick);
    disarm(LiftTime);
}

void BarbellCurlStGameController::onStep() {
    MiniGameController::onStep();
    const GaugeZone now = zone();
    if (isGameRunning && pointer.position >= now.from && pointer.position <= now.to) {
        // The pointer may stay inside the zone for several frames, so the sound is kept to the
        // first.
        if (!isWinning)
            PlaySound("snd_BarbellCurlLift");
        isWinning = true;
        tobrik->animationSpeed = 1;
        stopIncBar = false;
        addScore(static_cast<int>(gameScoreInc));
        isWinningAnimEnd = false;
        // The cut is skipped if it would reach 0: with a step of 0.5, 10 becomes 9.5, or 950
        // frames, but 0.5 stays 0.5.
        if (gameTimeMax - gameTimeDec > 0)
            gameTimeMax -= gameTimeDec;
        gameTime = gameTimeMax * 100;
    }
    if (isGameRunning && pointer.position > now.to)
        fail(false);
    if (isWinning && !stopIncBar)
        moveZone();
    if (tobrik->isLifting())
        pointer.position = std::max(0.0, pointer.position - LiftSink);
    if (allowBarbellFalling && !isGameRunning) {
        fallingBarbellSprite = true;
        // Falls by 10 a frame while the depth is at most 200, so it ends at 210 after 21 frames,
        // and the sound follows a frame later.
        if (fallingBarbellY <= DropDepth) {
            fallingBarbellY += DropSpeed;
        } else {
            allowBarbellFalling = false;
            PlaySound("snd_BarbellCurlDrop");
        }
    }
}

// Both bounds move by the same step, so the zone keeps its height. With an increment of 5, the
// lower bound climbs from 10 by 0.4 a frame to 15.2, which becomes the base of the next climb. If
// the lift ends first, barBasicPos keeps its old value and the next lift finishes the same climb.
void BarbellCurlStGameController::moveZone() {
    if (barDownPosY < barBasicPos + BarPosInc) {
        if (barTopPosY > HighestZoneTop) {
            barTopPosY -= ZoneClimb;
            barDownPosY += ZoneClimb;
        }
    } else {
        barBasicPos = barDownPosY;
        stopIncBar = true;
    }
}

void BarbellCurlStGameController::liftEnded() {
    isWinningAnimEnd = true;
    isWinning = false;
    arm(LiftTime, 1);
}

bool BarbellCurlStGameController::failEnded() {
    if (!isGameEnd || !miniData->isRunning())
        return false;
    isGameEnd = false;
    return true;
}

void BarbellCurlStGameController::onDraw(Canvas& canvas) {
    MiniGameController::onDraw(canvas);
    DrawVerticalGauge(canvas, gaugeArea(), zone(), pointer.position, Side::Left);
    const double limit = gameTimeMax * 100;
    DrawTimeBar(canvas, TimeBarPlace, limit > 0 ? gameTime / limit : 0);
    canvas.draw("spr_BarbellCurlStButton", {viewCentre().x, viewHeight() * 7 / 8},
                {.scale = uniform(ViewScale()), .alpha = isLeftButtonPressed ? 0.5 : 1});
}

void BarbellCurlStTobrik::onCreate() {
    PlayerMini::onCreate();
    play(Lift, 0);
}

void BarbellCurlStTobrik::onKeyPress(Key key) {
    if (key == Key::Left)
        first<BarbellCurlStGameController>()->press();
}

void BarbellCurlStTobrik::onKeyRelease(Key key) {
    if (key == Key::Left)
        first<BarbellCurlStGameController>()->release();
}

void BarbellCurlStTobrik::onStep() {
    PlayerMini::onStep();
    const auto* game = first<BarbellCurlStGameController>();
    if (game && game->isGameRunning && !game->isWinning && plays(Lift)) {
        // The pointer covers half of the animation: with 40 frames, a pointer halfway to the zone
        // gives frame 10, and one at the zone's lower bound gives frame 20.
        const double length = skeleton().frameCount();
        setFrame(std::clamp(std::floor(length / 2 * game->raised()), 0.0, length - 1));
    }
}

void BarbellCurlStTobrik::onAnimationEnd() {
    auto* game = first<BarbellCurlStGameController>();
    if (!game)
        return;
    if (game->isWinning)
        game->liftEnded();
    if (plays(Fail)) {
        freezeAtEnd();
        if (game->failEnded())
            MiniGame_DataEnd();
        return;
    }
    // A speed of 0 holds the animation still, so that onStep() can pose it by the pointer and the
    // lift's clock runs again.
    animationSpeed = 0;
}

void BarbellCurlStTobrik::onDraw(Canvas& canvas) {
    PlayerMini::onDraw(canvas);
    const auto hand = bone("hand_right");
    const auto* game = first<BarbellCurlStGameController>();
    if (!hand || !game)
        return;
    // The offsets are the room's pixels, so that the barbell stays in his fists on a display of any shape.
    const double size = ViewScale();
    const Vec2 place = hand->position() + Vec2(180, 85 + game->fallingBarbellY) * size;
    const DrawStyle style = {.scale = Vec2(hand->worldScaleX, hand->worldScaleY) + uniform(0.3 * size), .angle = 180};
    canvas.draw("spr_BarbellCurlStBarbell", place, style);
    if (game->fallingBarbellSprite)
        canvas.draw("spr_BarbellCurlNeck", place, style);
}

} // namespace tobrik
