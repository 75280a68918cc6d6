#pragma once

#include "core/prelude.h"
#include "engine/particles.h"

namespace tobrik {

enum class Burst { Sparkle, Flare, MazeDisc, Snowflake, GuideRing };

/// Holds one burst, and removes itself when the last particle has died.
class ParticleGen : public Instance {
public:
    ParticleGen(engine::ParticleType type, int count) : system(std::move(type)), launchCount(count) {}

    int particleCount() const { return static_cast<int>(system.count()); }

private:
    void onCreate() override { system.burst(position(), launchCount); }
    void onStep() override;
    void onDraw(Canvas& canvas) override { system.draw(canvas); }

    engine::ParticleSystem system;
    int launchCount;
};

/// Throws a one-off burst. The maze passes its `board_scale`, by which its discs are scaled.
void particle_create(Burst kind, Vec2 position, double depth = 0, Vec2 board_scale = {1, 1});

} // namespace tobrik
