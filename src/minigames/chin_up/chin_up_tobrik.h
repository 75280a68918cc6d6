#pragma once

#include "minigames/player_mini.h"

namespace tobrik {

class ChinUpGameController;

/// The hero at the cable machine. He hops up to the handle and pulls it down to his neck; a pull out of the zone lets
/// the weights fling him up to the ceiling and drop him on his backside.
class ChinUpTobrik : public PlayerMini {
public:
    static constexpr std::string_view Idle = "idle_1";
    static constexpr std::string_view Pull = "wioslarz_1";
    static constexpr std::string_view LowerArms = "wioslarz_opuszcza_rece";
    static constexpr std::string_view Fail = "wioslarz_fail_v2";

    ChinUpTobrik() : PlayerMini("spr_ChinUpTobrik") {}

    Handle<ChinUpGameController> ctrl;

    /// Where the handle's left grip is drawn: in his left hand while he holds it, else hanging above his head.
    Vec2 handlePosition() const;
    /// Whether his left hand holds the handle.
    bool holdsHandle() const;

private:
    void onCreate() override;
    void onGlobalPress() override;
    void onGlobalRelease() override;
    void onAnimationEnd() override;
    void onDraw(Canvas& canvas) override;

    /// How much of the animation has been played, from 0 to 1.
    double played() const;
};

} // namespace tobrik
