#include "minigames/toilet/snowfight/snowfight_dog.h"

#include "minigames/toilet/snowfight/snowfight_game.h"

namespace tobrik {

namespace {

constexpr std::string_view Idle = "omen_idle";
constexpr std::string_view Idle2 = "omen_idle2";

} // namespace

void SnowfightDog::onAnimationEnd() {
    const SnowfightGameController* game = ctrl.get();
    if (!game || game->gameState != SnowfightGameController::Playing)
        play(Angry);
    else if (game->bonusActive)
        play(Pees);
    else if (chance(0.9))
        play(choose({Idle, Idle2}));
    else
        play(Pees);
}

void SnowfightPee::onCreate() {
    setSprite("spr_SFPee");
    scale = {0.1, 0.1};
}

void SnowfightPee::onStep() {
    if (scale.x < 3)
        scale.x += 0.05;
    if (scale.y < 2.5)
        scale.y += 0.03;
    if (hide) {
        alpha -= 0.03;
        if (alpha < 0)
            destroy();
    }
}

} // namespace tobrik
