#pragma once

#include "minigames/game_controller.h"
#include "minigames/toilet/snowfight/snowfight_dog.h"
#include "minigames/toilet/snowfight/snowfight_enemy.h"
#include "minigames/toilet/snowfight/snowfight_player.h"

#include <array>

namespace tobrik {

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

void MiniSnowfight_LoadParams(const IniFile& ini, std::string_view section);
void MiniSnowfight_Pause();

} // namespace tobrik
