#pragma once

#include "minigames/player_mini.h"

namespace tobrik {

/// The hero in boxing gloves, bouncing on his toes beside the bag. He takes the player's taps, and tells the game when
/// one of his moves is over.
class PunchingBagTobrik : public PlayerMini {
public:
    static constexpr std::string_view Bounce = "Tobrik_run";
    static constexpr std::string_view Punches[] = {"Bokser_hit_1", "Bokser_hit_2", "Bokser_hit_3"};
    static constexpr std::string_view FailedSwing = "Bokser_hit_fail";

    PunchingBagTobrik() : PlayerMini("spr_PunchingBagTobrik") {}

    /// Whether the finger that is down, or was last, came down on the target that is up.
    bool pressedOnTarget() const;
    /// Whether a punch or the failed swing is under way.
    bool isBusy() const { return skeleton().animation().find("Bokser_hit") != std::string::npos; }
    /// The length of the animation that plays, in frames.
    double length() const { return skeleton().frameCount(); }

private:
    void onCreate() override;
    void onGlobalPress() override;
    void onGlobalRelease() override;
    void onStep() override;
    void onAnimationEnd() override;

    /// Plays the sound when the animation has just passed that frame.
    void cue(double frame, std::string_view sound) const;

    int targetPressed = -1; ///< The serial number of the target under the finger when it came down.
    double lastFrame = 0;   ///< The animation's frame in the step before.
};

} // namespace tobrik
