#include "core/mini_data.h"
#include "harness/fakes.h"
#include "minigames/minigames.h"
#include "minigames/toilet/snowfight/snowfight_ball.h"
#include "minigames/toilet/snowfight/snowfight_game.h"
#include "support/game.h"

#include <fmt/core.h>

#include <set>

namespace tobrik {

namespace {

constexpr int Middle = 4; ///< The cover in the middle of the field, straight up from the hero.

class Snowfight : public GameTest {
protected:
    SnowfightGameController& enter() {
        game.startAsAdult();
        game.play("Toilet_Snowfight");
        return *first<SnowfightGameController>();
    }

    /// A tap at the middle of the field, which throws nothing else in the way.
    void throwUp(const SnowfightGameController& fight) { game.tap({fight.throwPoint().x, 500}); }

    /// Puts an enemy behind a cover, in a phase that lasts until the test moves it on. One who rises is nearly up.
    SnowfightEnemy& standAt(SnowfightGameController& fight, int index, SnowfightPhaseKind phase, int phaseCount = 1) {
        SnowfightCover& cover = fight.covers()[index];
        if (!cover.enemy) {
            EXPECT_TRUE(fight.placeEnemy(index, 80));
        }
        cover.phase = SnowfightPhase{phase, phase == SnowfightPhaseKind::Rising ? 90000 : 0, 100000};
        cover.phaseCount = phaseCount;
        return *cover.enemy;
    }

    /// Ends the phase of the enemy behind a cover in the next frame.
    void endPhase(SnowfightGameController& fight, int index) {
        SnowfightPhase& phase = *fight.covers()[index].phase;
        phase.elapsed = static_cast<int>(std::ceil(phase.duration)) - 1;
    }

    double phaseSeconds(const SnowfightGameController& fight, int index) const {
        return fight.covers()[index].phase->duration / frameRate();
    }
};

TEST_F(Snowfight, TheSeventhThrowEmptiesTheStockAndTheDogRefillsItAtFourBallsASecond) {
    SnowfightGameController& fight = enter();
    for (int thrown = 1; thrown < 7; ++thrown) {
        throwUp(fight);
        game.step(4);
        EXPECT_EQ(fight.snowballs, 7 - thrown);
    }
    throwUp(fight);
    EXPECT_LT(fight.snowballs, 1);
    EXPECT_TRUE(fight.bonusActive);
    EXPECT_TRUE(fight.dog()->plays("omen_sika"));
    EXPECT_EQ(count<SnowfightPee>(), 1);
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_SnowThrow"), 7);
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_SnowPour"), 1);

    // The stock grows again from the frame after the last throw; taps meanwhile do nothing.
    throwUp(fight);
    EXPECT_LT(fight.snowballs, 1);
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_SnowThrow"), 7);
    ASSERT_TRUE(game.runUntil([&] { return fight.snowballs >= 7; }, 2));
    EXPECT_FALSE(fight.bonusActive);
    EXPECT_EQ(first<SnowfightPee>()->hide, 1);
    EXPECT_FALSE(game.runUntil([&] { return !exists<SnowfightPee>(); }, 0.4));
    EXPECT_TRUE(game.runUntil([&] { return !exists<SnowfightPee>(); }, 0.2)) << "the puddle fades in half a second";
    throwUp(fight);
    EXPECT_EQ(fight.snowballs, 6);
}

TEST_F(Snowfight, ATapOnTheLowestStripOfTheFieldThrowsNothing) {
    SnowfightGameController& fight = enter();
    const double lowest = fight.lowestThrow();
    EXPECT_DOUBLE_EQ(lowest, viewHeight() - 125 - 50 - 200);
    game.tap({100, lowest});
    game.tap({600, lowest + 100});
    EXPECT_EQ(fight.snowballs, 7);
    EXPECT_FALSE(exists<SnowfightBall>());
    game.tap({100, lowest - 1});
    EXPECT_EQ(fight.snowballs, 6);
}

TEST_F(Snowfight, OnlyAnEnemyWhoHasRisenCanBeHitAndTheHitScores) {
    SnowfightGameController& fight = enter();
    for (const SnowfightPhaseKind phase : {SnowfightPhaseKind::Rising, SnowfightPhaseKind::Sinking}) {
        SnowfightEnemy& enemy = standAt(fight, Middle, phase);
        game.tap(enemy.position() - Vec2(0, 110));
        game.wait(1);
        EXPECT_EQ(fight.covers()[Middle].phase->phase, phase) << "the ball flew through";
        EXPECT_EQ(fight.score(), 0);
    }
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_SnowHit_1") + game.fakes().mixer.timesPlayed("snd_SnowHit_2") +
                  game.fakes().mixer.timesPlayed("snd_SnowHit_3"),
              0);

    const SnowfightEnemy& enemy = standAt(fight, Middle, SnowfightPhaseKind::Standing);
    fight.snowballs = 7;
    game.tap(enemy.position() - Vec2(0, 110));
    ASSERT_TRUE(game.runUntil([&] { return fight.covers()[Middle].phase->phase == SnowfightPhaseKind::Sinking; }, 1));
    EXPECT_GE(fight.score(), 26);
    EXPECT_LE(fight.score(), 47);
    EXPECT_TRUE(exists<SnowfightParticle>());

    // Once sunk he is gone, and his look is free for the next.
    ASSERT_TRUE(game.runUntil([&] { return !fight.covers()[Middle].enemy; }, 1));
    EXPECT_EQ(fight.covers()[Middle].look, -1);
}

// Its pull starts upwards and grows downwards, so a flake thrown level puffs up well above where it burst before it
// rains down below it.
TEST_F(Snowfight, AFlakePuffsUpAndThenRainsDown) {
    enter();
    for (int sample = 0; sample < 10; ++sample) {
        const Vec2 burst = {360, 600};
        Handle<SnowfightParticle> flake = create<SnowfightParticle>(burst);
        flake->velocity = {4, 0};
        double highest = burst.y;
        double last = burst.y;
        for (int frame = 0; frame < 60 && flake; ++frame) {
            game.step();
            if (flake) {
                highest = std::min(highest, flake->y);
                last = flake->y;
            }
        }
        EXPECT_FALSE(flake) << "its life is under a second";
        EXPECT_LT(highest, burst.y - 8);
        EXPECT_GT(last, burst.y + 8);
    }
}

TEST_F(Snowfight, AHitIsWorthMoreWithFewerBallsLeftAndEarlierInTheEnemysLife) {
    SnowfightGameController& fight = enter();
    const struct {
        double stock;
        int phaseCount; ///< -1 for an interception.
        double least;
        double most;
    } cases[] = {
        // The stock's factor times the enemy's, times 7, plus 5 to 15, times 1 to 1.3.
        {7, 1, 26, 46.8},    // 1 x 3: a full stock, his first stand
        {3, 2, 33, 55.9},    // 2 x 2: his first wind-up
        {0, 6, 29.5, 51.35}, // 3.5 x 1: an empty stock, later in his life
        {6.5, 1, 26, 46.8},  // half a ball short counts as a full stock
        // Five times the stock's factor.
        {7, -1, 5, 5},
        {4, -1, 7.5, 7.5},
        {0, -1, 17.5, 17.5},
    };
    for (const auto& [stock, phaseCount, least, most] : cases) {
        SCOPED_TRACE(fmt::format("{} balls, {} phases", stock, phaseCount));
        standAt(fight, Middle, SnowfightPhaseKind::Standing, phaseCount);
        fight.snowballs = stock;
        for (int sample = 0; sample < 50; ++sample) {
            const int before = fight.score();
            fight.MiniSnowfight_Score(phaseCount < 0 ? 1 : 0, Middle);
            EXPECT_GE(fight.score() - before, std::ceil(least));
            EXPECT_LE(fight.score() - before, std::ceil(most));
        }
    }
}

TEST_F(Snowfight, AThrowThatGetsThroughEndsTheRunOnceAndTheScoreStandsFromTheHit) {
    SnowfightGameController& fight = enter();
    for (int index = 0; index < std::ssize(fight.covers()); ++index)
        standAt(fight, index, SnowfightPhaseKind::Standing);
    endPhase(fight, Middle);
    fight.covers()[Middle].phase->phase = SnowfightPhaseKind::WindingUp;
    game.step();
    ASSERT_EQ(count<SnowfightBall>(), 1);
    EXPECT_EQ(first<SnowfightBall>()->state, SnowfightBall::Incoming);

    ASSERT_TRUE(game.runUntil([&] { return fight.gameState == SnowfightGameController::Hit; }, 2));
    EXPECT_TRUE(fight.hero()->plays("Jump_pierdut_2"));
    const int score = fight.score();
    fight.MiniSnowfight_Score(1);
    fight.MiniSnowfight_Score(0, 0);
    throwUp(fight);
    EXPECT_EQ(fight.score(), score);
    EXPECT_EQ(fight.snowballs, 7) << "no throws after the hit";

    // The tap took six of the ninety frames.
    game.step(83);
    EXPECT_TRUE(miniData->isRunning());
    game.step();
    EXPECT_FALSE(miniData->isRunning());
    EXPECT_EQ(fight.gameState, SnowfightGameController::Ended);
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_SnowFall"), 1);
}

TEST_F(Snowfight, AFullFieldTakesNobodyMoreAndNoTwoEnemiesLookAlike) {
    SnowfightGameController& fight = enter();
    for (int index = 0; index < std::ssize(fight.covers()); ++index)
        standAt(fight, index, SnowfightPhaseKind::Standing);
    game.wait(4);
    EXPECT_EQ(count<SnowfightEnemy>(), 5);
    std::set<int> looks;
    for (const SnowfightCover& cover : fight.covers())
        looks.insert(cover.look);
    EXPECT_EQ(looks, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(fight.placeEnemy(Middle, 80));
}

TEST_F(Snowfight, EnemiesStandAndWindUpForLessOnceTheScoreGrows) {
    SnowfightGameController& fight = enter();
    fight.addScore(600);
    for (int sample = 0; sample < 40; ++sample) {
        standAt(fight, Middle, SnowfightPhaseKind::Rising, 0);
        endPhase(fight, Middle);
        game.step();
        ASSERT_EQ(fight.covers()[Middle].phase->phase, SnowfightPhaseKind::Standing);
        EXPECT_GE(phaseSeconds(fight, Middle), 0.5);
        EXPECT_LE(phaseSeconds(fight, Middle), 3.4);
        endPhase(fight, Middle);
        game.step();
        ASSERT_EQ(fight.covers()[Middle].phase->phase, SnowfightPhaseKind::WindingUp);
        EXPECT_GE(phaseSeconds(fight, Middle), 1.3);
        EXPECT_LE(phaseSeconds(fight, Middle), 1.8);
        EXPECT_TRUE(fight.covers()[Middle].ball.has_value());
    }
}

// However short the display, a kid risen at any cover stands clear of the end button, where a tap aimed at him would
// end the run instead.
TEST(SnowfightField, NoKidStandsBehindTheEndButtonOnDisplaysOfAnyShape) {
    for (const Vec2 display : {Vec2(432, 768), Vec2(1080, 2400), Vec2(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Game game({.displaySize = display});
        game.startAsAdult();
        game.play("Toilet_Snowfight");
        SnowfightGameController& fight = *first<SnowfightGameController>();
        for (int index = 0; index < std::ssize(fight.covers()); ++index) {
            SnowfightCover& cover = fight.covers()[index];
            if (!cover.enemy) {
                ASSERT_TRUE(fight.placeEnemy(index, 80));
            }
            cover.phase = SnowfightPhase{SnowfightPhaseKind::Standing, 0, 100000};
        }
        game.step(2);
        const Rect endButton = first<BtnMiniEnd>()->bounds();
        ASSERT_EQ(count<SnowfightEnemy>(), 5);
        for (const SnowfightEnemy& kid : all<SnowfightEnemy>()) {
            const Rect box = kid.bounds();
            EXPECT_TRUE(box.bottom < endButton.top || box.top > endButton.bottom || box.right < endButton.left ||
                        box.left > endButton.right)
                << "the kid at cover " << kid.spawner;
        }
    }
}

} // namespace

} // namespace tobrik
