/*
 * Turns a kind of burst into a particle type and a random count, and launches it in an instance of
 * its own. `particle_create` looks the recipe up and creates a `ParticleGen`, which needs no
 * further care from the caller. It bursts as it is created, advances its own particle system each
 * step and goes when that is empty.
 */
#include "core/particles.h"

namespace tobrik {

namespace {

// One kind's look, and the bounds between which `randomInt` picks how many particles a burst
// throws.
struct Recipe {
    engine::ParticleType type;
    int fewest;
    int most;
};

constexpr engine::ParticleRange AnyAngle = {0, 359};

Recipe sparkle() {
    return {{.image = "spr_Sparkle",
             .size = {0.5, 1, -0.01},
             .scale = {2, 2},
             .colours = {rgb(0xB7FFC6), rgb(0xAAFFAA), rgb(0xB7FFC6)},
             .opacities = {0, 1, 0},
             .speed = {2.5, 4, -0.1},
             .direction = AnyAngle,
             .gravity = -0.1,
             .angle = AnyAngle,
             .lifeMin = 18,
             .lifeMax = 66},
            3,
            10};
}

Recipe flare() {
    return {{.image = "spr_ParticleFlare",
             .size = {0.5, 2, -0.02},
             .scale = {1.2, 1.2},
             .colours = {engine::Cyan, engine::Magenta},
             .opacities = {0, 1, 0},
             .speed = {2, 6},
             .direction = AnyAngle,
             .gravity = -0.2,
             .angle = AnyAngle,
             .lifeMin = seconds(0.3),
             .lifeMax = seconds(0.7)},
            24,
            36};
}

// The discs are drawn at half the board's scale, so the default board scale of {1, 1} gives {0.5,
// 0.5}.
Recipe mazeDisc(Vec2 board_scale) {
    return {{.image = "spr_ParticleDisc",
             .size = {0.1, 0.7, 0.01, 0.3},
             .scale = board_scale * 0.5,
             .colours = {rgb(0x173B0D), rgb(0xB5000B), rgb(0xDAD000)},
             .opacities = {0, 1, 0},
             .speed = {1, 3, 0.05},
             .direction = AnyAngle,
             .gravity = -0.1,
             .angle = {0, 359, 0, 1},
             .angleFollowsMotion = true,
             .lifeMin = 6,
             .lifeMax = 30},
            8,
            32};
}

Recipe snowflake() {
    return {{.image = "spr_ParticleSnowflake",
             .size = {0.2, 0.8, -0.02},
             .scale = {0.9, 0.9},
             .opacities = {0, 1, 0},
             .speed = {0.03, 0.05},
             .direction = {250, 290},
             .gravity = 0.2,
             .angle = {0, 359, 0, 15},
             .lifeMin = seconds(0.3),
             .lifeMax = seconds(1)},
            1,
            1};
}

Recipe guideRing() {
    return {{.image = "spr_ParticleRing",
             .size = {0, 0, 0.05},
             .scale = {1, 0.75},
             .colours = {White, rgb(0x36DBCA), rgb(0x36FFFF)},
             .opacities = {0.3, 0.5, 0},
             .lifeMin = seconds(1.5),
             .lifeMax = seconds(1.5)},
            1,
            3};
}

std::optional<Recipe> recipeFor(Burst kind, Vec2 board_scale) {
    switch (kind) {
    case Burst::Sparkle: return sparkle();
    case Burst::Flare: return flare();
    case Burst::MazeDisc: return mazeDisc(board_scale);
    case Burst::Snowflake: return snowflake();
    case Burst::GuideRing: return guideRing();
    }
    // Reached only by a value outside the enumeration. As the switch has no `default`, a compiler
    // can warn of an enumerator without a recipe.
    return std::nullopt;
}

} // namespace

// The count is taken after the step, so the instance goes in the same frame as its last particle.
void ParticleGen::onStep() {
    system.step();
    if (system.count() == 0)
        destroy();
}

void particle_create(Burst kind, Vec2 position, double depth, Vec2 board_scale) {
    auto recipe = recipeFor(kind, board_scale);
    if (!recipe)
        return;
    // Set here for every kind, so a blend chosen in a recipe would be overwritten.
    recipe->type.blend = Blend::Additive;
    create<ParticleGen>(position, std::move(recipe->type), randomInt(recipe->fewest, recipe->most)).depth = depth;
}

} // namespace tobrik
