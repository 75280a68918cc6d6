#include "minigames/toilet/snowfight/snowfight_ball.h"

#include "core/sound.h"
#include "core/values.h"
#include "minigames/toilet/snowfight/snowfight_dog.h"
#include "minigames/toilet/snowfight/snowfight_game.h"
#include "minigames/toilet/snowfight/snowfight_player.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr std::string_view HitSound = "snd_SnowHit_";

/// How much the pull on a flake grows every frame, downwards.
constexpr double PullGrowth = 0.08;

bool hasEnded() {
    const SnowfightGameController* game = first<SnowfightGameController>();
    return !game || game->gameState == SnowfightGameController::Ended;
}

void playHitSound() {
    if (!hasEnded())
        PlaySound(std::string(HitSound) + std::to_string(randomInt(1, 3)));
}

} // namespace

Colour SnowfightEitherSnow() {
    return chance(0.5) ? White : SnowfightYellow;
}

void SnowfightBurst(Vec2 point, int count, const std::function<Colour()>& tint) {
    for (int i = 0; i < count; ++i) {
        SnowfightParticle& flake = create<SnowfightParticle>(point);
        const double heading = i * 360.0 / count - 20 + randomInt(0, 40);
        flake.velocity = polar(randomReal(3, 8), heading);
        flake.tint = tint();
    }
}

// The balls.

void SnowfightBall::onCreate() {
    setSprite("spr_SFBall");
    setFrame(randomFrame(sprite()));
    animationSpeed = 0;
    angle = randomInt(0, 360);
    scale = {0, 0};
    ang_inc = choose({-1.0, 1.0});
}

void SnowfightBall::burst() {
    state = Bursting;
    scl_inc = -0.09;
    velocity = {};
}

void SnowfightBall::onStep() {
    angle += ang_inc;
    if (scl_inc != 0) {
        const double size = std::min(1.0, scale.x + scl_inc);
        if (size <= 0) {
            destroy();
            return;
        }
        if (scl_inc > 0 && size >= 1)
            scl_inc = 0;
        scale = {size, size};
    }
    if (state == Incoming && (position() - target).length() < 1.5 * width())
        hitHero();
}

void SnowfightBall::hitHero() {
    SnowfightGameController* game = ctrl.get();
    if (SnowfightPlayer* hero = game ? game->hero().get() : first<SnowfightPlayer>();
        hero && !hero->plays(SnowfightPlayer::Struck))
        hero->play(SnowfightPlayer::Struck, 2);
    burst();
    SnowfightBurst(position(), randomInt(3, 12), [] { return SnowfightYellow; });
    playHitSound();
    if (game)
        game->heroHit();
}

void SnowfightBall::onCollisions() {
    SnowfightGameController* game = ctrl.get();
    if (state != Thrown || !game)
        return;
    for (SnowfightEnemy& enemy : all<SnowfightEnemy>()) {
        if (!touches(enemy))
            continue;
        const SnowfightCover& cover = game->covers().at(enemy.spawner);
        if (cover.enemy.get() != &enemy || !cover.phase || cover.phase->phase == SnowfightPhaseKind::Rising ||
            cover.phase->phase == SnowfightPhaseKind::Sinking)
            continue;
        game->strike(enemy.spawner);
        burst();
        playHitSound();
        game->MiniSnowfight_Score(0, enemy.spawner);
        SnowfightBurst(position(), randomInt(6, 18), [] { return White; });
        return;
    }
    for (SnowfightBall& other : all<SnowfightBall>()) {
        if (&other == this || other.state != Incoming || !touches(other))
            continue;
        burst();
        other.burst();
        SnowfightBurst((position() + other.position()) / 2, randomInt(3, 7), SnowfightEitherSnow);
        game->MiniSnowfight_Score(1);
        playHitSound();
        if (SnowfightDog* dog = game->dog().get(); dog && !dog->plays(SnowfightDog::Pees))
            dog->play(SnowfightDog::Angry);
        return;
    }
}

// The flakes.

void SnowfightParticle::onCreate() {
    setSprite("spr_SFParticle");
    setFrame(randomFrame(sprite()));
    animationSpeed = 0;
    scale = {0, 0};
    // A pull upwards at first, which turns downwards as it grows: the flakes puff up and then rain down.
    gravity = -randomReal(0.5, 0.9);
    ang_inc = choose({-1.0, 1.0});
    fadeMax = fadeCur = seconds(randomReal(0.6, 0.9));
}

void SnowfightParticle::onStep() {
    gravity += PullGrowth;
    angle += ang_inc;
    if (scale.x <= 0.4)
        scale = scale + Vec2(scl_inc, scl_inc);
    fadeCur -= fadeInc;
    alpha = std::max(0.0, fadeCur / fadeMax);
    if (fadeCur <= 0)
        destroy();
}

} // namespace tobrik
