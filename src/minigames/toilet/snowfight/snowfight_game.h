#pragma once

#include "minigames/game_controller.h"
#include "minigames/player_mini.h"

#include <array>

namespace tobrik {

class SnowfightGameController;

/// An enemy behind a cover. The controller moves and draws it; its body picture is what a ball must touch.
class SnowfightEnemy : public Instance {
public:
    SnowfightEnemy(Sprite body, Sprite arms, int cover)
        : sprite_body(std::move(body)), sprite_arms(std::move(arms)), spawner(cover) {}

    Sprite sprite_body;
    Sprite sprite_arms;
    int spawner = 0; ///< The cover's index.

private:
    void onCreate() override { setSprite(sprite_body); }
    void onDraw(Canvas&) override {}
};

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

/// The hero behind his bush.
class SnowfightPlayer : public PlayerMini {
public:
    SnowfightPlayer() : PlayerMini("spr_SFTobrik") {}

private:
    void onCreate() override;
    void onAnimationEnd() override;
    void onDraw(Canvas&) override {}
};

/// The hero's dog, who pees the snow that the balls are made of.
class SnowfightDog : public Instance {
public:
    Handle<SnowfightGameController> ctrl;

    void play(std::string_view animation) { skeleton().setAnimation(animation); }
    bool plays(std::string_view animation) const { return skeleton().animation() == animation; }

private:
    void onCreate() override { setSprite("spr_SFDog"); }
    void onAnimationEnd() override;
    void onDraw(Canvas&) override {}
};

/// The dog's puddle, which spreads and, once the stock is full, fades.
class SnowfightPee : public Instance {
public:
    int hide = 0;

private:
    void onCreate() override;
    void onStep() override;
    void onDraw(Canvas&) override {}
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

enum class SnowfightPhaseKind { Rising = 0, Standing = 1, WindingUp = 2, Throwing = 3, Sinking = 4 };

/// What an enemy is doing, and for how long it has and will.
struct SnowfightPhase {
    SnowfightPhaseKind phase = SnowfightPhaseKind::Rising;
    int elapsed = 0;     ///< Frames.
    double duration = 0; ///< Frames.
};

/// The ball that an enemy holds while winding up.
struct SnowfightHeldBall {
    int frame = 0;
    double angle = 0;
};

/// A cover, and whoever stands behind it.
struct SnowfightCover {
    double x = 0;
    double y = 0;
    Sprite picture;
    int frame = 0;
    Handle<SnowfightEnemy> enemy;
    std::optional<SnowfightPhase> phase;
    std::optional<SnowfightHeldBall> ball;
    int look = -1;
    int phaseCount = 0; ///< The phases the enemy has completed since it appeared.
};

struct SnowfightLook {
    bool inUse = false;
    Sprite body;
    Sprite arms;
};

/// The snowball fight. Enemies rise from behind five covers and throw at the hero; a tap throws a ball where it
/// points. Seven balls are in stock, and when they are gone the dog makes more. One enemy ball that gets through
/// ends the run.
class SnowfightGameController : public MiniGameController {
public:
    static constexpr int StockMax = 7;
    enum State { Playing = 0, Hit = 1, Ended = 2 };

    int gameState = Playing;
    int endingCounter = 0;
    double snowballs = StockMax;
    double snowballs_max = StockMax;
    double snowballs_regain = 0;
    double snowballs_regain_default = 0;
    double bonusValue = 0;
    bool bonusActive = false;

    int localScore() const { return score(); }
    Vec2 playerPosition() const { return playerPos; }
    /// Where the hero's balls leave his hand and where the enemies aim.
    Vec2 throwPoint() const { return playerPos - Vec2(0, 200); }
    /// Taps at or below this height throw nothing.
    double lowestThrow() const { return marginTop + gameArea.y - 200; }
    const std::array<SnowfightCover, 5>& covers() const { return spawner; }
    /// Tests set the field up through this.
    std::array<SnowfightCover, 5>& covers() { return spawner; }
    Handle<SnowfightDog> dog() const { return dogIns; }
    Handle<SnowfightPlayer> hero() const { return playerIns; }

    /// Points for a hit on the enemy behind a cover, or for a ball knocked out of the air.
    void MiniSnowfight_Score(int source, int cover = -1);
    /// Puts an enemy of a free look behind the cover, so far above its point. Whether one came.
    bool placeEnemy(int cover, double above);
    void clearOfEndButton();
    /// Sends an enemy down, struck.
    void strike(int cover);
    /// The hero has been hit.
    void heroHit();

private:
    enum Source { EnemyHit = 0, Interception = 1 };

    void onCreate() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
    void onStop() override;

    void CreateRoomGC();
    void StepGC();
    void DrawGC(Canvas& canvas) const;

    void refill();
    void throwBall();
    void startRefill();
    void spawnWave();
    void advancePhases();
    void nextPhase(int index);
    void enemyThrow(SnowfightCover& cover);
    /// A free look, marked in use, or -1.
    int chooseLook();

    void drawEnemy(Canvas& canvas, const SnowfightCover& cover) const;
    void drawStock(Canvas& canvas) const;

    Vec2 playerPos;
    double marginTop = 250; ///< Where the field of covers begins, at the least.
    Vec2 gameArea;
    std::array<SnowfightCover, 5> spawner;
    std::array<SnowfightLook, 5> enemy_def;
    double spawn_timer = 0;
    std::array<SnowfightHeldBall, StockMax> ui_snowball;
    Handle<SnowfightPlayer> playerIns;
    Handle<SnowfightDog> dogIns;
};

/// Throws a burst of flakes about a point, tinted as `tint` says for each.
void SnowfightBurst(Vec2 point, int count, const std::function<Colour()>& tint);

void MiniSnowfight_LoadParams(const IniFile& ini, std::string_view section);
void MiniSnowfight_Pause();

} // namespace tobrik
