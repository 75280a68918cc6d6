/*
 * Keeps the hero idling until his fall has played out, then holds its last frame, plays a sound
 * and throws up a burst of snow.
 */
#include "minigames/toilet/snowfight/snowfight_player.h"

#include "core/sound.h"
#include "minigames/toilet/snowfight/snowfight_ball.h"

namespace tobrik {

namespace {

constexpr std::string_view Idle = "idle_1";
constexpr std::string_view FallSound = "snd_SnowFall";

} // namespace

void SnowfightPlayer::onCreate() {
    PlayerMini::onCreate();
    play(Idle, 2);
    scale = {0.65, 0.65};
}

void SnowfightPlayer::onAnimationEnd() {
    if (plays(Struck)) {
        freezeAtEnd();
        PlaySound(FallSound);
        SnowfightBurst(position() + Vec2(150, -80), randomInt(3, 9), SnowfightEitherSnow);
    } else {
        // Any other ending restarts the idle animation.
        play(Idle, 2);
    }
}

} // namespace tobrik
