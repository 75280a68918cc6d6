#pragma once

#include "minigames/player_mini.h"

namespace tobrik {

/// The hero behind his bush.
class SnowfightPlayer : public PlayerMini {
public:
    /// He falls back, hit by an enemy's ball.
    static constexpr std::string_view Struck = "Jump_pierdut_2";

    SnowfightPlayer() : PlayerMini("spr_SFTobrik") {}

private:
    void onCreate() override;
    void onAnimationEnd() override;
    void onDraw(Canvas&) override {}
};

} // namespace tobrik
