#include "minigames/chin_up/chin_up_game.h"

#include "core/mini_data.h"
#include "minigames/gauge.h"

#include <algorithm>

namespace tobrik {

namespace {

/// Where the zone turns round: when one of its margins has become this narrow.
constexpr double TurningMargin = 5;
/// The margins at the start, before the slide step is taken off them.
constexpr double StartingMargin = 15;
/// How much each margin grows a frame while the zone narrows.
constexpr double NarrowingStep = 0.1;
/// How far the pointer sinks a frame while a good pull is shown.
constexpr double SinkingStep = 1;
/// Pixels dragged downward for each percent of power.
constexpr double DragPerPercent = 4;
constexpr double LeastPower = 2;
/// The pointer stops once it rises slower than this.
constexpr double RestingSpeed = 0.1;
constexpr int MachinePosts = 6;
constexpr double WeightsY = 150;

Sprite redBar() {
    return "spr_VFillBarRedMini";
}

} // namespace

void MiniChinUp_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(ini, section,
                   {{"winningBarInc", 0.1},
                    {"barSpeed", 1},
                    {"barPosIncrement", 0.5},
                    {"barWinIncrement", 5},
                    {"gameScoreIncrement", 5}});
}

void MiniChinUp_Pause() {
    StopGame();
}

void ChinUpGameController::onCreate() {
    MiniGameController::onCreate();
    winBarInc = GameParam("winningBarInc");
    saveAlarm0 = GameParam("barSpeed");
    barInc = GameParam("barPosIncrement");
    barWinningInc = GameParam("barWinIncrement");
    gameScoreInc = GameParam("gameScoreIncrement");

    // In percent of the gauge, which is as tall as the display makes it, so the same on every display.
    partBar1PosY = partBar2PosY = barBasicPos = StartingMargin - barInc;

    const double size = ViewScale();
    barOffsetX = 50 * size;
    barOffsetY = 350 * size;
    redBarHeight = redBar().height() * size;

    arm(ZoneSlide, saveAlarm0);
    const double floorY = RoomSize.y - PlayerMini::referenceHeight() / 2 - 100;
    // Right of the middle by as much on every display, since the view grows only in height: any further, and on a
    // tall one the handle would reach past the edge.
    tobrikIns = create<ChinUpTobrik>({viewCentre().x + 100, floorY * size});
    tobrikIns->ctrl = *this;
    // In front of the machine, but behind the end button, which his arms pass when the weights fling him up.
    tobrikIns->depth = depth - 50;
    AlignBackdrop(floorY, tobrikIns->y);

    scoreLabel->colBack = engine::Red;
    scoreLabel->colFront = engine::White;
    isGameRunning = true;
    LoadGymMusic();
}

void ChinUpGameController::onStop() {
    isGameEnd = true;
}

void ChinUpGameController::onTimer(int slot) {
    if (slot != ZoneSlide) {
        MiniGameController::onTimer(slot);
        return;
    }
    arm(ZoneSlide, saveAlarm0);
    if (!isShoot && !isGameEnd && !allowBarHeightInc && !isWinning)
        slideZone();
}

void ChinUpGameController::slideZone() {
    const double step = barMovingState ? barInc : -barInc;
    partBar1PosY -= step;
    partBar2PosY += step;
    if (barMovingState && partBar1PosY < TurningMargin)
        barMovingState = false;
    else if (!barMovingState && partBar2PosY < TurningMargin)
        barMovingState = true;
}

void ChinUpGameController::onStep() {
    MiniGameController::onStep();
    if (isGameEnd)
        return;
    if (isShoot)
        fly();
    if (isShoot && indicatorOnPosition && !isWinning)
        judge();
    if (!isGameEnd && indicatorPosY > 100)
        fail();
    if (allowBarHeightInc)
        narrow();
    if (isWinning)
        indicatorPosY = std::max(1.0, indicatorPosY - SinkingStep);
    if (isMousePressed)
        measurePower();
}

// The pointer closes a share of its distance to the power every frame, and so slows as it nears it.
void ChinUpGameController::fly() {
    // Let go before any power was measured, it flies with the least.
    const double power = std::max(LeastPower, barSchootCurrentHeight);
    indicatorSpeed = indicatorMaxSpd - indicatorPosY * indicatorMaxSpd / power;
    // A power chosen anew below the pointer stops it where it is, rather than throwing it back down.
    indicatorPosY += std::max(0.0, indicatorSpeed);
    if (indicatorSpeed <= RestingSpeed) {
        isShootPerform = true;
        indicatorOnPosition = true;
    }
}

void ChinUpGameController::judge() {
    indicatorSpeed = 0;
    isShoot = false;
    if (indicatorPosY <= zoneBottom() || indicatorPosY >= zoneTop()) {
        fail();
        return;
    }
    isWinning = true;
    animState = AnimState::Pull;
    addScore(static_cast<int>(std::clamp(gameScoreInc, 0.0, 10'000.0)));
    barBasicPos = partBar2PosY;
    barSchootCurrentHeight = 0;
}

void ChinUpGameController::fail() {
    isGameEnd = true;
    isGameRunning = false;
    animState = AnimState::Fail;
}

void ChinUpGameController::narrow() {
    if (partBar2PosY < barBasicPos + barWinningInc) {
        partBar1PosY += NarrowingStep;
        partBar2PosY += NarrowingStep;
        return;
    }
    // The next attempt.
    indicatorPosY = 1;
    isSavedMousePosY = false;
    isWinning = false;
    isShootPerform = false;
    allowBarHeightInc = false;
    animState = AnimState::Idle;
    barInc += winBarInc;
    indicatorOnPosition = false;
}

void ChinUpGameController::measurePower() {
    const double dragged = input().pointer().y - pressedMousePosY;
    barSchootCurrentHeight = std::clamp(dragged / DragPerPercent, LeastPower, 100.0);
}

Rect ChinUpGameController::bar() const {
    return Rect::at({barOffsetX, barOffsetY}, {redBar().width() * ViewScale() + 10, redBarHeight});
}

Rect ChinUpGameController::powerBar() const {
    const Rect gauge = bar();
    const Sprite power = "spr_ChinUpPowerBar";
    // Clear of the gauge's rim.
    const double top = gauge.bottom + 40 * ViewScale();
    return {gauge.left, top, gauge.right, top + power.height() * ViewScale()};
}

void ChinUpGameController::onDraw(Canvas& canvas) {
    MiniGameController::onDraw(canvas);
    DrawVerticalGauge(canvas, bar(), {zoneBottom(), zoneTop()}, std::min(indicatorPosY, 100.0), Side::Right);
    // Quarters, which the power's match.
    canvas.drawStretched("spr_ChinUpGaugeMarks", bar());
    drawPower(canvas);
    drawMachine(canvas);
}

// It fills downward, as the finger is dragged.
void ChinUpGameController::drawPower(Canvas& canvas) const {
    const Sprite power = "spr_ChinUpPowerBar";
    const Rect area = powerBar();
    DrawGaugeFrame(canvas, area);
    canvas.colour = rgb(0xE9E3F4);
    canvas.fillRect(area);
    canvas.colour = White;
    const double share = std::clamp(barSchootCurrentHeight / 100, 0.0, 1.0);
    if (share > 0)
        canvas.drawPart(power, {0, 0, power.width(), power.height() * share}, area.topLeft(),
                        {.scale = {area.width() / power.width(), ViewScale()}});
    canvas.drawStretched("spr_ChinUpPowerFrame", area);
}

void ChinUpGameController::drawMachine(Canvas& canvas) const {
    if (!tobrikIns)
        return;
    const double size = ViewScale();
    const Vec2 feet = tobrikIns->position();
    const DrawStyle style = {.scale = uniform(size)};
    const Sprite base = "spr_ChinUpAtlas";
    const Sprite post = "spr_ChinUpPost";
    canvas.draw(base, feet, style);
    canvas.colour = rgb(0x2B1D3A);
    canvas.fillRect({feet.x - 2 * size, 0, feet.x + 1 * size, feet.y - 40 * size});
    canvas.colour = White;
    for (int level = 0; level < MachinePosts; ++level) {
        const double y = feet.y - (base.height() + level * post.height()) * size;
        canvas.draw(post, {feet.x - 126 * size, y}, style);
        canvas.draw(post, {feet.x + 124 * size, y}, style);
    }
    canvas.draw("spr_ChinUpWeights", {feet.x, WeightsY * size}, style);
}

} // namespace tobrik
