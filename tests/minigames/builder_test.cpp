/*
 * Plays the builder minigame frame by frame in a simulated game and checks how storeys drop, get
 * cut, score and end the run. Site owns the game: enter() must come first, since dropAt() looks up
 * the controller that enter() started. dropAt() lets a storey go through real key input, then
 * overwrites its place and width in mid-fall, so that a landing doesn't depend on the swing.
 * Scores and sound counts add up over a game, so tests with several drops compare values from
 * before and after one.
 */
#include "core/mini_data.h"
#include "harness/fakes.h"
#include "minigames/toilet/builder/builder_game.h"
#include "minigames/toilet/builder/builder_scenery.h"
#include "support/game.h"

#include <fmt/core.h>

#include <algorithm>

namespace tobrik {

namespace {

using Builder = BuilderGameController;

/// The game in play, with ways to drop storeys where a test wants them.
struct Site {
    Game game;

    Builder& enter() {
        game.startAsAdult();
        game.play("Toilet_Builder");
        return *first<Builder>();
    }

    /// Waits for the storey to be droppable, drops it, puts it at that x with that width as it falls, and runs until it
    /// has landed.
    void dropAt(double x, std::optional<double> width = std::nullopt) {
        Builder& builder = *first<Builder>();
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(game.runUntil([&] { return builder.canDrop(); }, 5));
        game.keyDown(Key::Space);
        game.keyUp(Key::Space);
        ASSERT_TRUE(builder.isFalling());
        // Fetched while the storey falls and not used after the landing, when movingBlock() may be
        // the next storey or null.
        BuilderBlock& block = *builder.movingBlock();
        block.x = x;
        block.width = width.value_or(block.width);
        ASSERT_TRUE(game.runUntil([&] { return !builder.isFalling(); }, 3));
    }

    int sounds(std::string_view name) { return game.fakes().mixer.timesPlayed(name); }
};

class BuilderTest : public testing::Test, protected Site {};

TEST_F(BuilderTest, ATapDropsTheStoreyOnlyOnceItHasCrossedTheScreen) {
    Builder& builder = enter();
    game.step();
    const double start = builder.movingBlock()->x;
    EXPECT_TRUE(start < 0 || start > viewWidth()) << "it comes in from beyond a side";
    EXPECT_EQ(builder.speed(), 20);
    // Neither the key nor a finger may drop it while it still crosses at speed 20.
    game.tapKey(Key::Space);
    game.tap({360, 900});
    EXPECT_FALSE(builder.isFalling());
    EXPECT_EQ(builder.drops(), 0);
    EXPECT_EQ(sounds("snd_BuilderDrop"), 0);

    ASSERT_TRUE(game.runUntil([&] { return builder.canDrop(); }, 2));
    EXPECT_EQ(builder.speed(), 5);
    const auto [left, right] = builder.swingLimits();
    // It may come in from either side, so the first frame in which it can be dropped finds it
    // exactly at one limit or the other.
    EXPECT_TRUE(builder.movingBlock()->x == left || builder.movingBlock()->right() == right);
    game.press({360, 900});
    EXPECT_TRUE(builder.isFalling());
    EXPECT_EQ(builder.drops(), 1);
    EXPECT_EQ(sounds("snd_BuilderDrop"), 1);
}

TEST(Builder, WhatHangsOverTheStoreyBelowIsCutOffAndScoresNothing) {
    const struct {
        double offset; ///< Of the dropped storey's left edge from that of the 70 px storey below.
        double width;
        double kept;
        // 50 times the kept share of the storey's width, rounded: 50 * 70 / 100 = 35, 50 * 30 / 70
        // = 21.4 gives 21, and 50 * 29 / 70 = 20.7 gives 21 too.
        int points;
        int leftPieces;
        int rightPieces;
        // 30 px of overlap carry on and 29 px end the run, although both score 21.
        bool goesOn;
    } cases[] = {
        {-20, 100, 70, 35, 1, 1, true}, {0, 70, 70, 50, 0, 0, true}, {40, 70, 30, 21, 0, 1, true},
        {-41, 70, 29, 21, 1, 0, false}, {70, 70, 0, 0, 0, 0, false}, {-90, 70, 0, 0, 0, 0, false},
    };
    for (const auto& [offset, width, kept, points, leftPieces, rightPieces, goesOn] : cases) {
        SCOPED_TRACE(fmt::format("{} px at {} from the storey below", width, offset));
        Site site;
        Builder& builder = site.enter();
        // The first storey keeps the rightmost 70 px of the ground's 400.
        site.dropAt(490);
        ASSERT_EQ(builder.tower().front().width, 70);
        const int before = builder.score();
        const double below = builder.tower().front().x;
        const int landings = site.sounds("snd_BuilderLand");

        site.dropAt(below + offset, width);
        EXPECT_EQ(builder.score() - before, points);
        std::vector<double> ways;
        // Pieces cut from the first storey must be gone by now, or they would be counted here.
        for (const BuilderCollapsed& piece : all<BuilderCollapsed>())
            ways.push_back(piece.velocity.x);
        if (goesOn) {
            // An overhang on the left is cut back to the edge below, while a storey set to the
            // right keeps its own left edge: -20 gives below, 40 gives below + 40.
            EXPECT_EQ(builder.tower().front().x, std::max(below, below + offset));
            EXPECT_EQ(builder.tower().front().width, kept);
            EXPECT_EQ(builder.tower().front().windows.size(), static_cast<std::size_t>(kept / 48));
            EXPECT_EQ(std::ranges::count_if(ways.begin(), ways.end(), [](double v) { return v < 0; }), leftPieces);
            EXPECT_EQ(std::ranges::count_if(ways.begin(), ways.end(), [](double v) { return v > 0; }), rightPieces);
            EXPECT_EQ(site.sounds("snd_BuilderLand"), landings + 1);
            EXPECT_TRUE(builder.movingBlock() && builder.movingBlock()->width == kept) << "the next is as wide";
        } else {
            EXPECT_EQ(builder.state(), BuilderState::Roofing);
            EXPECT_EQ(builder.tower().front().width, 70) << "the lost storey is taken off again";
            EXPECT_EQ(ways.size(), 1) << "it falls off whole";
            EXPECT_EQ(builder.movingBlock(), nullptr);
            EXPECT_EQ(site.sounds("snd_BuilderLand"), landings);
        }
        // Dust needs contact only, so the lost storey with 29 px of overlap raises it too.
        EXPECT_EQ(count<BuilderDust>() > 0, kept > 0);
    }
}

TEST_F(BuilderTest, PointsDoubleFromTheFifteenthDropAndTheViewRisesFromTheSeventh) {
    Builder& builder = enter();
    std::vector<int> points;
    std::vector<double> rises;
    for (int drop = 1; drop <= 16; ++drop) {
        const int before = builder.score();
        // The newest storey is at the front of the tower; before the first drop, the front is what
        // that storey lands on. Matching its left edge cuts nothing off, so each drop earns full
        // points.
        dropAt(builder.tower().front().x);
        points.push_back(builder.score() - before);
        // Measured from the start, not per drop: 60 after the seventh drop and 600 after the
        // sixteenth.
        rises.push_back(builder.rise());
        EXPECT_EQ(builder.landingLine(), builder.tower().front().y) << "the next storey meets the tower's top";
    }
    std::vector<int> expected(14, 50);
    expected.insert(expected.end(), {100, 100});
    EXPECT_EQ(points, expected);
    // Each rise of 60 px begins with the drop, at 3 px a frame, and is over before the storey lands.
    for (int drop = 1; drop <= 16; ++drop)
        EXPECT_EQ(rises[drop - 1], std::max(0, drop - 6) * 60) << drop;
    const double top = builder.tower().front().y;
    game.wait(1);
    EXPECT_EQ(builder.tower().front().y, top) << "the view stops";
}

TEST(Builder, TheRoofCrownsTheLastGoodStoreyAndEndsTheRunASecondAfterItLands) {
    for (const bool tapDuringFall : {false, true}) {
        SCOPED_TRACE(tapDuringFall ? "tapped as it falls" : "left to land");
        Site site;
        Builder& builder = site.enter();
        site.dropAt(200);
        // A copy, because the tower changes with the miss and is empty at the end.
        const BuilderBlock top = builder.tower().front();
        site.dropAt(top.x + top.width); // and misses
        ASSERT_EQ(builder.state(), BuilderState::Roofing);
        site.game.step();
        const Handle<BuilderRoof> roof = *first<BuilderRoof>();
        EXPECT_EQ(roof->x, top.x);
        EXPECT_EQ(roof->width, top.width);
        if (tapDuringFall) {
            // A tap while the roof falls ends the run at once, without the second's wait.
            site.game.press({360, 900});
            EXPECT_FALSE(miniData->isRunning());
            continue;
        }
        const int landings = site.sounds("snd_BuilderLand");
        ASSERT_TRUE(site.game.runUntil([&] { return roof->hasLanded(); }, 2));
        EXPECT_EQ(roof->y, top.y - 2);
        EXPECT_EQ(site.sounds("snd_BuilderLand"), landings + 1);
        // The second is 60 frames: after 59 the run is still on, and the next one ends it.
        site.game.step(59);
        EXPECT_TRUE(miniData->isRunning());
        site.game.step();
        EXPECT_FALSE(miniData->isRunning());
        EXPECT_EQ(miniData->scoreCurrent, builder.score());
        EXPECT_EQ(builder.state(), BuilderState::Ended);
        EXPECT_TRUE(builder.tower().empty());
    }
}

TEST_F(BuilderTest, NoMoreThanSixCloudsDriftAcrossAtATime) {
    enter();
    int most = 0;
    for (int frame = 0; frame < seconds(40); ++frame) {
        game.step();
        most = std::max(most, count<BuilderCloud>());
    }
    // Equality also shows that the limit is reached within the 40 seconds, not merely kept.
    EXPECT_EQ(most, 6);
}

} // namespace

} // namespace tobrik
