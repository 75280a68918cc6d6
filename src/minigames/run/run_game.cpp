/*
 * Runs a game in which a pointer on a gauge from 0 to 100 has to stay inside a zone that slides to
 * and fro and narrows. Releasing the left and right keys in turn pushes the pointer up, and a
 * timer pulls it back. Other timers move the zone and add a point each second. onStep compares
 * pointer and zone and ends the run. Until the countdown calls start(), isGameRunning holds
 * pointer, zone and keys still.
 */
#include "minigames/run/run_game.h"

#include "core/sound.h"
#include "minigames/countdown.h"
#include "minigames/steering.h"

namespace tobrik {

namespace {

// Where the zone's left edge turns round.
constexpr double LeftTurn = 15;
constexpr double RightTurn = 60;
// After each sweep the red margins grow, until they are this wide.
constexpr double MarginGrowth = 3;
constexpr double WidestMargin = 60;

Rect leftButtonArea() {
    return Rect::at({100, viewHeight() - 200}, {200, 100});
}

} // namespace

void MiniRun_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(ini, section,
                   {{"pointerPosDecrementTime", 0.1},
                    {"barChangeTime", 0.08},
                    {"pointerPosIncrement", 1.3},
                    {"pointerPosDecrement", 0.3},
                    {"gameHardIncrement", 0.1}});
}

void MiniRun_Pause() {
    StopGame();
}

void RunGameController::onCreate() {
    MiniGameController::onCreate();
    pointerIncX = GameParam("pointerPosIncrement");
    pointerDecX = GameParam("pointerPosDecrement");
    scoreLabel->colBack = engine::Red;

    placeHeroAndTrack();
    // Needs the hero and the track just created. Called here as well as in onStep, it gives both
    // their speed during the countdown.
    keepPace();
    AddSideTouchKeys(leftButtonArea());
    arm(PointerTick, GameParam("pointerPosDecrementTime"));
    arm(ZoneTick, GameParam("barChangeTime"));
    create<Countdown>({}, [this] { start(); });
}

void RunGameController::placeHeroAndTrack() {
    const double size = ViewScale();
    const double beltY = RoomSize.y - PlayerMini::referenceHeight() / 2 - 75;
    tobrikIns = create<RunTobrik>({viewCentre().x, beltY * size});
    tobrikIns->scale = uniform(1.4 * size);
    tobrikIns->play("Tobrik_biegnie2_silownia");
    AlignBackdrop(beltY, tobrikIns->y);

    trackIns = create<RunTrack>();
    trackIns->scale = {1.2 * size, size};
    trackIns->moveTo({viewCentre().x - 300 * size, viewHeight() - trackIns->height() - 130 * size});
    trackIns->depth = tobrikIns->depth + 1;
}

void RunGameController::start() {
    isGameRunning = true;
    // Armed here and not in onCreate, so that the countdown earns no points.
    arm(Second, seconds(1));
    LoadGymMusic();
}

void RunGameController::onTimer(int slot) {
    switch (slot) {
    case Second:
        addScore(1);
        arm(Second, seconds(1));
        break;
    case PointerTick:
        movePointer();
        // Only the first wait comes from pointerPosDecrementTime; each later one is a single
        // frame.
        arm(PointerTick, 1);
        break;
    case ZoneTick:
        moveZone();
        arm(ZoneTick, GameParam("barChangeTime"));
        break;
    default: MiniGameController::onTimer(slot);
    }
}

void RunGameController::onKeyRelease(Key key) {
    // The sides must alternate: a second release on the same side does nothing until the other has
    // had its turn.
    if (!isGameRunning || key != dueSide)
        return;
    // Near the top of the gauge the push is left out, but the turn still passes to the other side.
    // With the default 1.3 and 0.3, a release at 98.7 or below adds 1.0 to the speed.
    if (pointer.position <= 100 - pointerIncX)
        pointer.speed += pointerIncX - pointerDecX;
    dueSide = dueSide == Key::Left ? Key::Right : Key::Left;
    ChooseSound("snd_Run");
}

void RunGameController::movePointer() {
    if (!isGameRunning || pointer.position <= 0 || pointer.position > 100)
        return;
    // This steady pull works apart from the speed that the releases have built up.
    pointer.position -= pointerDecX;
    pointer.coast();
}

void RunGameController::moveZone() {
    if (!isGameRunning)
        return;
    switch (barBehaviorState) {
    case ZonePhase::SlidingRight:
        // Both edges move by the same step, so the zone keeps its width while it slides. Only the
        // left edge decides when to turn.
        zone = {zone.from + barPosIncDec, zone.to + barPosIncDec};
        if (zone.from >= RightTurn)
            barBehaviorState = ZonePhase::SlidingLeft;
        break;
    case ZonePhase::SlidingLeft:
        zone = {zone.from - barPosIncDec, zone.to - barPosIncDec};
        if (zone.from <= LeftTurn)
            barBehaviorState = ZonePhase::Narrowing;
        break;
    case ZonePhase::Narrowing:
        // This phase lasts a single tick, so the game gets harder once for each sweep to the right
        // and back.
        makeHarder();
        barBehaviorState = ZonePhase::SlidingRight;
        break;
    }
}

void RunGameController::makeHarder() {
    const double step = GameParam("gameHardIncrement");
    // With the default step of 0.1, the first call raises the push from 1.3 to 1.6 and lowers the
    // pull from 0.3 to 0.2, so a release then adds 1.4 instead of 1.0. The zone also slides 0.1
    // further per tick.
    barPosIncDec += step;
    pointerIncX += step + 0.2;
    pointerDecX -= step;
    if (zone.from <= WidestMargin)
        zone.from += MarginGrowth;
    // The right margin is what lies beyond the zone's edge: with the edge at 80 it is 20 wide, and
    // this makes it 23.
    if (100 - zone.to <= WidestMargin)
        zone.to -= MarginGrowth;
}

void RunGameController::keepPace() {
    // The pointer doubles as the running speed: at 60 the hero's animation runs at 2 and the
    // track's at 1.2.
    tobrikIns->animationSpeed = pointer.position / 30;
    trackIns->animationSpeed = pointer.position / 50;
}

void RunGameController::onStep() {
    MiniGameController::onStep();
    if (!isGameRunning)
        return;
    keepPace();
    // Touching an edge already counts as being outside. The zone's own movement can bring this
    // about, even if the pointer stands still.
    if (pointer.position <= zone.from || pointer.position >= zone.to)
        MiniGame_DataEnd();
}

void RunGameController::onDraw(Canvas& canvas) {
    MiniGameController::onDraw(canvas);
    // The side that is not due is the resting one, so the two buttons swap with each release that
    // counts.
    const Key restingSide = dueSide == Key::Left ? Key::Right : Key::Left;
    DrawSideButtons(canvas, "spr_RunButtonLeft", leftButtonArea().topLeft(), restingSide);
    DrawHorizontalGauge(canvas, 220 * ViewScale(), zone, pointer.position);
}

} // namespace tobrik
