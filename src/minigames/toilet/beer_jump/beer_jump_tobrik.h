#pragma once

#include "minigames/player_mini.h"

namespace tobrik {

/// The climber. Once started he jumps by himself each time he lands on a sill, and is steered only in the air.
class BeerJumpTobrik : public PlayerMini {
public:
    static constexpr std::string_view Idle = "idle_1";
    static constexpr std::string_view Jump = "Jump";
    static constexpr std::string_view HitByPot = "Jump_pierdut_1";
    static constexpr std::string_view Soiled = "Jump_pierdut_2";
    /// Where the jump's crouch begins, and where the slip in the poop comes to rest.
    static constexpr double CrouchFrame = 10;
    static constexpr double SlippedFrame = 25;

    BeerJumpTobrik() : PlayerMini("spr_BeerJumpTobrik") {}

    bool isJump = false; ///< From a landing, or the start, until just after the take-off.
    double collisionDistance = 35;
    bool haveSuperShooes = false;
    int indexFire = 0;
    int previousSill = -1; ///< The highest row landed on.

    /// The first touch: he leaps off the pavement.
    void start();
    /// Takes the timers and the animation away, leaving him to fly or fall as he was.
    void freeze();

private:
    enum Timer { TakeOff, Airborne, AfterPoop, AfterPot };

    void onCreate() override;
    void onTimer(int slot) override;
    void onStep() override;
    void onCollisions() override;
    void onOutsideRoom() override;
    void onAnimationEnd() override;
    void onDraw(Canvas& canvas) override;

    void crouch();
    void land();
    void checkBrokenSill();
    void checkPot();
    void checkJetShoes();
    void checkPoop();
    void drawJetShoes(Canvas& canvas);
};

} // namespace tobrik
