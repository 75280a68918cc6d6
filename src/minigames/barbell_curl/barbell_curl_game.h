#pragma once

#include "minigames/game_controller.h"
#include "minigames/gauge.h"
#include "minigames/player_mini.h"

namespace tobrik {

/// The hero with the barbell. While he pumps, the pointer poses his arms; a lift and a fail play by themselves.
class BarbellCurlStTobrik : public PlayerMini {
public:
    static constexpr std::string_view Lift = "Tobrik_sztanga_2";
    static constexpr std::string_view Fail = "Tobrik_sztanga_3_fail_vol_2";

    BarbellCurlStTobrik() : PlayerMini("spr_BarbellCurlStTobrik") {}

    bool isLifting() const { return plays(Lift) && animationSpeed > 0; }

private:
    void onCreate() override;
    void onStep() override;
    void onKeyPress(Key key) override;
    void onKeyRelease(Key key) override;
    void onAnimationEnd() override;
    void onDraw(Canvas& canvas) override;
};

/// The barbell curl. Taps push a pointer up a standing gauge, and it sinks by itself. Each time it reaches the green
/// zone he lifts, the zone climbs and the next lift must come sooner. Overshooting the zone or running out of time
/// drops the barbell. The game starts with the first tap.
class BarbellCurlStGameController : public MiniGameController {
public:
    PushedPointer pointer;   ///< And its speed, in gauge units a tick.
    double barDownPosY = 10; ///< The zone's lower bound.
    double barTopPosY = 85;  ///< How far its upper bound lies from the top.
    double gameTime = 0;     ///< Frames left for this lift.
    double gameTimeMax = 0;  ///< The time for a lift, in hundreds of frames.
    bool isGameEnd = false;  ///< Lost, or ended; no tap starts it again.
    bool isWinning = false;  ///< A lift plays.
    bool isWinningAnimEnd = true;
    bool isLeftButtonPressed = false;
    double fallingBarbellY = 0; ///< How far the dropped barbell has fallen, in room pixels.
    bool fallingBarbellSprite = false;

    GaugeZone zone() const { return {barDownPosY, 100 - barTopPosY}; }
    /// The pointer's share of the way to the zone, which poses his arms.
    double raised() const { return pointer.position / barDownPosY; }

    void press();
    void release();
    void liftEnded();
    /// Whether the fail has played out, so that the run may end now.
    bool failEnded();

private:
    enum Timer { Drop = FirstGameTimer, PointerTick, LiftTime };

    void onCreate() override;
    void onTimer(int slot) override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
    void onStop() override;

    void tickPointer();
    void countLiftTime();
    void moveZone();
    void fail(bool withSound);

    double BarPosInc = 0;
    double saveAlarm1 = 0;
    double pointerPosInc = 0;
    double pointerPosDec = 0;
    double gameTimeDec = 0;
    double gameScoreInc = 0;
    double barBasicPos = 10; ///< The lower bound when this climb of the zone began.
    bool stopIncBar = true;  ///< The zone has climbed as far as this lift takes it.
    bool allowBarbellFalling = false;
    Handle<BarbellCurlStTobrik> tobrik;
};

void MiniBarbellCurlSt_LoadParams(const IniFile& ini, std::string_view section);
void MiniBarbellCurlSt_Pause();

} // namespace tobrik
