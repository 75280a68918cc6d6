#pragma once

#include "engine/canvas.h"

namespace engine {

/// A quantity of a particle: it starts between `min` and `max`, changes every frame, and swings by up to `wiggle`.
struct ParticleRange {
    double min = 0;
    double max = 0;
    double perFrame = 0;
    double wiggle = 0;
};

/// What the particles of a burst look like and how they move.
struct ParticleType {
    Sprite image;
    ParticleRange size = {1, 1};
    Vec2 scale = {1, 1};
    std::vector<Colour> colours = {White}; ///< Spread evenly over a particle's life, as the opacities are.
    std::vector<double> opacities = {1};
    ParticleRange speed = {};
    ParticleRange direction = {};
    double gravity = 0;
    double gravityDirection = 270;
    ParticleRange angle = {};
    bool angleFollowsMotion = false;
    double lifeMin = 1; ///< In frames.
    double lifeMax = 1;
    Blend blend = Blend::Normal;
};

/// The living particles of one type. Its owner steps and draws it.
class ParticleSystem {
public:
    explicit ParticleSystem(ParticleType type) : type(std::move(type)) {}

    void burst(Vec2 position, int count);
    void step();
    void draw(Canvas& canvas) const;
    std::size_t count() const { return particles.size(); }

private:
    struct Particle {
        Vec2 position;
        double size, speed, direction, angle;
        double phase; ///< Of its wiggles, in degrees.
        double age, life;

        double swing(const ParticleRange& range) const;
    };

    ParticleType type;
    std::vector<Particle> particles;
};

} // namespace engine
