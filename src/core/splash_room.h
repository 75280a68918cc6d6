#pragma once

#include "core/prelude.h"

namespace tobrik {

/// The picture of the first screen.
class SplashLogo : public Instance {
    void onCreate() override { setSprite("spr_SplashLogo"); }
};

/// The first room: starts the game up, shows the logo and hands over to the intro card.
class SplashRoomController : public Instance {
    enum Timer { FadeInOver, StartLeaving, SwitchRoom };

    void onCreate() override;
    void onTimer(int slot) override;
    void onGameServiceAnswer(const engine::GameServiceAnswer& answer) override;
};

} // namespace tobrik
