#pragma once

#include "core/prelude.h"

#include <functional>

namespace tobrik {

class SnowfightGameController;

/// The yellow of the snow that the enemies throw.
inline constexpr Colour SnowfightYellow = rgb(0xFFA040);

/// White or the enemies' yellow, at even odds: flakes of a burst where both kinds of snow met.
Colour SnowfightEitherSnow();

/// A snowball, the hero's or an enemy's.
class SnowfightBall : public Instance {
public:
    enum State { Thrown = 0, Incoming = 1, Bursting = 2 };

    int state = Thrown;
    double scl_inc = 0.05;
    double ang_inc = 1;
    Handle<SnowfightGameController> ctrl;
    Vec2 target; ///< Where an enemy's ball is aimed.

    void burst();

private:
    void onCreate() override;
    void onStep() override;
    void onCollisions() override;
    void onOutsideRoom() override { destroy(); }
    void onDraw(Canvas&) override {}

    void hitHero();
};

/// A flake of a burst.
class SnowfightParticle : public Instance {
public:
    double scl_inc = 0.05;
    double ang_inc = 1;
    double fadeMax = 1;
    double fadeCur = 1;
    double fadeInc = 1;

private:
    void onCreate() override;
    void onStep() override;
    void onDraw(Canvas&) override {}
};

/// Throws a burst of flakes about a point, tinted as `tint` says for each.
void SnowfightBurst(Vec2 point, int count, const std::function<Colour()>& tint);

} // namespace tobrik
