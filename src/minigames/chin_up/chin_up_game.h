#pragma once

#include "minigames/chin_up/chin_up_tobrik.h"
#include "minigames/game_controller.h"

namespace tobrik {

/// The cable machine. A green zone slides up and down a standing gauge; the player drags downward to choose a pull's
/// power and lets go, and a pointer rises, ever slower, to just short of that power. Where it stops inside the zone the
/// hero pulls the handle down, and the zone grows narrower and quicker; anywhere else the pull fails and ends the run.
class ChinUpGameController : public MiniGameController {
public:
    /// What the hero does when his animation next ends.
    enum class AnimState { Idle, Pull, Fail, End, LowerArms, Rest };

    // The parameters; `barInc` grows with every good pull.
    double winBarInc = 0;
    double saveAlarm0 = 0;
    double barInc = 0;
    double barWinningInc = 0;
    double gameScoreInc = 0;

    // The zone, by its margins in percent of the gauge: it spans from `partBar2PosY` to 100 - `partBar1PosY`.
    double partBar1PosY = 0;
    double partBar2PosY = 0;
    bool barMovingState = true; ///< Sliding upward.
    double barBasicPos = 0;     ///< The bottom margin when the last good pull was judged.

    double barSchootCurrentHeight = 0; ///< The chosen power, 2 to 100, or 0 before any is measured.
    double pressedMousePosY = 0;       ///< Where this attempt's first press began.
    bool isSavedMousePosY = false;
    bool isMousePressed = false;
    bool isMouseRelease = true;

    bool isShoot = false;             ///< The pointer is rising.
    bool isShootPerform = false;      ///< The pointer has stopped, and presses wait for the next attempt.
    bool indicatorOnPosition = false; ///< The pointer has stopped and waits to be judged.
    double indicatorPosY = 1;
    double indicatorSpeed = 0;
    double indicatorMaxSpd = 3;

    bool isWinning = false;         ///< A good pull is being shown.
    bool allowBarHeightInc = false; ///< The zone is narrowing after a good pull.
    bool isGameEnd = false;         ///< A pull failed, or the run was stopped.
    AnimState animState = AnimState::Idle;
    bool allowDrawChinUp = true; ///< The handle is drawn; not once the weights have flung it away.

    Handle<ChinUpTobrik> tobrikIns;

    double zoneBottom() const { return partBar2PosY; }
    double zoneTop() const { return 100 - partBar1PosY; }
    /// The gauge, in the view.
    Rect bar() const;
    /// The power gauge beneath it.
    Rect powerBar() const;

private:
    enum Timer { ZoneSlide = FirstGameTimer };

    void onCreate() override;
    void onTimer(int slot) override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
    void onStop() override;

    void slideZone();
    void fly();
    void judge();
    void fail();
    void narrow();
    void measurePower();

    void drawPower(Canvas& canvas) const;
    void drawMachine(Canvas& canvas) const;

    double barOffsetX = 0;
    double barOffsetY = 0;
    double redBarHeight = 0;
};

void MiniChinUp_LoadParams(const IniFile& ini, std::string_view section);
void MiniChinUp_Pause();

} // namespace tobrik
