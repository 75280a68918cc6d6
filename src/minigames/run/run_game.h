#pragma once

#include "minigames/game_controller.h"
#include "minigames/gauge.h"
#include "minigames/player_mini.h"

namespace tobrik {

/// The hero on the treadmill.
class RunTobrik : public PlayerMini {
public:
    RunTobrik() : PlayerMini("spr_RunTobrik") {}
};

/// The treadmill, whose frames turn its belt.
class RunTrack : public Instance {
    void onCreate() override { setSprite("spr_RunTrack"); }
};

/// The treadmill game. Steps taken left and right in turn push a pointer along a gauge, and it must stay in a green
/// zone that slides to and fro and keeps narrowing. The score is the seconds survived.
class RunGameController : public MiniGameController {
public:
    PushedPointer pointer = {50};
    GaugeZone zone = {30, 70};
    Key dueSide = Key::Left;

private:
    enum Timer { Second = FirstGameTimer, PointerTick, ZoneTick };
    enum class ZonePhase { SlidingRight, SlidingLeft, Narrowing };

    void onCreate() override;
    void onTimer(int slot) override;
    void onKeyRelease(Key key) override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;

    void placeHeroAndTrack();
    void start();
    void movePointer();
    void moveZone();
    void makeHarder();
    void keepPace();

    double pointerIncX = 0;    ///< The push of a step.
    double pointerDecX = 0;    ///< The pointer's drift to the left, a tick.
    double barPosIncDec = 0.4; ///< The zone's slide, a tick.
    ZonePhase barBehaviorState = ZonePhase::SlidingRight;
    Handle<RunTobrik> tobrikIns;
    Handle<RunTrack> trackIns;
};

void MiniRun_LoadParams(const IniFile& ini, std::string_view section);
void MiniRun_Pause();

} // namespace tobrik
