#pragma once

#include "minigames/player_mini.h"

namespace tobrik {

/// The hero with a rope handle in each fist. He bobs on his toes, jumps when told, and when the rope catches him he
/// trips and sits down hard.
class JumpingRopeTobrik : public PlayerMini {
public:
    static constexpr std::string_view Idle = "Tobrik_skakanka_idle";
    static constexpr std::string_view Jump = "Tobrik_skacze_skakanka";
    static constexpr std::string_view Fall = "Tobrik_skacze_i_upada_skakanka";

    enum class Side { Left, Right };

    JumpingRopeTobrik() : PlayerMini("spr_JumpingRopeTobrik") {}

    void jump(double speed);
    void fall();
    /// Where the cord leaves the handle in that hand.
    std::optional<Vec2> handleEnd(Side side) const;
    /// Between his feet, wherever they are.
    std::optional<Vec2> feet() const;

private:
    enum Timer { Landing };

    void onCreate() override;
    void onGlobalRelease() override;
    void onTimer(int slot) override;
    void onAnimationEnd() override;

    /// Plays an animation with the landing sound due at that share of its frames.
    void playLanding(std::string_view animation, double speed, double landingShare, std::string_view sound);

    std::string_view landingSound;
};

} // namespace tobrik
