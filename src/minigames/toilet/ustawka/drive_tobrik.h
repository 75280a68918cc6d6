#pragma once

#include "minigames/player_mini.h"

namespace tobrik {

/// The hero in the street. His animations are drawn facing right; he is mirrored while he faces left.
class DriveTobrik : public PlayerMini {
public:
    static constexpr std::string_view Idle = "idle_1";
    static constexpr std::string_view Run = "Tobrik_biegnie2_silownia";
    static constexpr std::string_view AttackLeft = "Ustawka_attack_left";
    static constexpr std::string_view AttackRight = "Ustawka_attack_right";
    static constexpr std::string_view AttackFail = "Ustawka_attack_fail";
    /// Where the attacks begin: what comes before is never shown.
    static constexpr double AttackStart = 35;
    /// Where a blow of an attack lands.
    static constexpr double BlowLands = 50;
    /// Where the failing hero hits the ground.
    static constexpr double FailLands = 132;
    static constexpr double Scale = 0.5;

    DriveTobrik() : PlayerMini("spr_DriveTobrik") {}

    int column = 2;        ///< His column, 0 to 4.
    int nextPosition = -1; ///< The column he runs to, or -1 off the street.

    void face(bool left) { scale.x = left ? -Scale : Scale; }

private:
    void onCreate() override;
    void onStep() override;
    void onAnimationEnd() override;
    void onOutsideRoom() override;

    /// Plays the sound when the animation has just passed that frame.
    void cue(double frame, std::string_view sound) const;

    double lastFrame = 0; ///< The animation's frame in the step before.
};

} // namespace tobrik
