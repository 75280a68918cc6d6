/*
 * Spawns, moves and draws short-lived particles that share one type. `burst` rolls each one's
 * starting values, `step` ages and moves them and drops the expired, and `draw` derives colour and
 * opacity from the share of life used up. Wiggles are worked out from age and phase whenever
 * needed and never stored, so they don't build up.
 */
#include "engine/particles.h"

#include "engine/random.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

/// A wiggle swings to and fro once in this many frames.
constexpr double WigglePeriod = 16;

double startOf(const ParticleRange& range) {
    return randomReal(range.min, range.max);
}

/// The value at a share, 0 to 1, of the way through evenly spread stops.
template <typename T, typename Blender>
T along(const std::vector<T>& stops, double share, Blender blend) {
    // With three stops, a share of 0.75 gives place 1.5: halfway between the second and the third.
    // At a share of 1 the neighbour is clamped to the last stop. There must be at least one stop.
    const double place = share * static_cast<double>(stops.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return blend(stops.at(before), stops[std::min(before + 1, stops.size() - 1)], place - std::floor(place));
}

} // namespace

double ParticleSystem::Particle::swing(const ParticleRange& range) const {
    // With phase 0, age 4 is a quarter of the period, so the sine is 1 and the swing is the full
    // wiggle.
    return range.wiggle * std::sin(radians(phase + 360 * age / WigglePeriod));
}

void ParticleSystem::burst(Vec2 position, int count) {
    // The fields' initialisers run in the order written, so reordering them changes what a given
    // seed produces. A count of 0 or less adds nothing.
    for (; count > 0; --count)
        particles.push_back({.position = position,
                             .size = startOf(type.size),
                             .speed = startOf(type.speed),
                             .direction = startOf(type.direction),
                             .angle = startOf(type.angle),
                             .phase = randomReal(0, 360),
                             .age = 0,
                             .life = randomReal(type.lifeMin, type.lifeMax)});
}

void ParticleSystem::step() {
    for (Particle& particle : particles) {
        ++particle.age;
        particle.size = std::max(0.0, particle.size + type.size.perFrame);
        particle.angle += type.angle.perFrame;
        particle.speed = std::max(0.0, particle.speed + type.speed.perFrame);
        particle.direction += type.direction.perFrame;
        // Speed and heading are summed as vectors and split again: speed 3 with a pull of 4 at
        // right angles becomes 5, on a turned heading.
        if (type.gravity != 0) {
            const Vec2 pulled = polar(particle.speed, particle.direction) + polar(type.gravity, type.gravityDirection);
            particle.speed = pulled.length();
            particle.direction = headingOf(pulled);
        }
        particle.position +=
            polar(particle.speed + particle.swing(type.speed), particle.direction + particle.swing(type.direction));
    }
    // Age has already gone up, so a life of 2.5 ends in the third step.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(Canvas& canvas) const {
    const Blend before = std::exchange(canvas.blend, type.blend);
    for (const Particle& particle : particles) {
        // A particle can be drawn before its first step with a life of 0, hence the floor of 1.
        // Survivors of a step have an age below their life, which keeps the share under 1.
        const double share = particle.age / std::max(particle.life, 1.0);
        const double heading = type.angleFollowsMotion ? particle.direction : 0;
        canvas.draw(
            type.image, particle.position,
            {.scale = type.scale * std::max(0.0, particle.size + particle.swing(type.size)),
             .angle = heading + particle.angle + particle.swing(type.angle),
             .tint = along(type.colours, share, mix),
             .alpha = along(type.opacities, share, [](double a, double b, double t) { return std::lerp(a, b, t); })});
    }
    // The canvas is shared, so its blend is put back for whoever draws next.
    canvas.blend = before;
}

} // namespace engine
