/*
 * Checks the climbing game at three levels: the row builders run hundreds of times with random
 * results, the rules that choose sill counts and spoiled sills, and whole runs played by touch,
 * tilt, keys or a bot. The builder test and the start test read rows back through rowAt, which
 * turns the instances lying at one height into six columns. Landable sills carry a row number that
 * the score is counted from, and y grows downwards, so higher rows have smaller y.
 */
#include "core/mini_data.h"
#include "minigames/bots/beer_jump_bot.h"
#include "minigames/run_controls.h"
#include "minigames/toilet/beer_jump/beer_jump_game.h"
#include "minigames/toilet/beer_jump/beer_jump_sills.h"
#include "minigames/toilet/beer_jump/beer_jump_windows.h"
#include "support/game.h"
#include "support/panels.h"

#include <fmt/core.h>

#include <algorithm>

namespace tobrik {

namespace {

/// Enters the game with these parameters and the defaults for the rest.
BeerJumpGameController& enter(Game& game, const std::string& params = "") {
    game.writeData("model/games/params.ini", "[Toilet_BeerJump]\n" + params);
    game.startAsAdult();
    game.play("Toilet_BeerJump");
    game.step();
    return *first<BeerJumpGameController>();
}

/// What one column of a row holds.
struct Column {
    std::string sill;   ///< "", "whole", "moving", "falling", "broken" or "poop".
    std::string window; ///< "", "plain" or "woman".
    int row = -1;       ///< The row number a landable sill carries.
};

/// What a builder made at that height, column by column. A moving sill is listed at the column it starts from.
std::array<Column, 6> rowAt(double y) {
    std::array<Column, 6> row;
    // The added 1 keeps an item that lies a rounding error left of a column's edge in that column,
    // since the cast cuts off the fraction.
    const auto columnOf = [](const Instance& item) { return static_cast<int>((item.x + 1) / ColumnWidth()); };
    const auto atRow = [y](const Instance& item) { return std::abs(item.y - y) < 1; };
    // This loop has to come first because it replaces the whole entry, window included, while the
    // later loops set just one field. Moving and falling sills are found here too and told apart
    // by their type, and only this loop fills in the row number.
    for (BeerJumpSill& sill : all<BeerJumpSill>())
        if (atRow(sill)) {
            const bool moving = dynamic_cast<BeerJumpSillMove*>(&sill);
            const bool falling = dynamic_cast<BeerJumpSillDisappear*>(&sill);
            row[columnOf(sill)] = {moving ? "moving" : falling ? "falling" : "whole", "", sill.position};
        }
    for (BeerJumpSillBroken& sill : all<BeerJumpSillBroken>())
        if (atRow(sill))
            row[columnOf(sill)].sill = "broken";
    for (BeerJumpSillShit& sill : all<BeerJumpSillShit>())
        if (atRow(sill)) {
            row[columnOf(sill)].sill = "poop";
            EXPECT_TRUE(
                first<BeerJumpShit>([&](const Instance& poop) { return atRow(poop) && poop.x == sill.x + 60; }));
        }
    for (BeerJumpWindow& window : all<BeerJumpWindow>())
        if (atRow(window))
            row[columnOf(window)].window = "plain";
    for (BeerJummpWindowBaba& window : all<BeerJummpWindowBaba>())
        if (atRow(window)) {
            row[columnOf(window)].window = "woman";
            EXPECT_TRUE(window.baba);
        }
    return row;
}

// Moving and falling sills count as whole here, since he can land on them.
bool isSpoiled(const Column& column) {
    return column.sill == "broken" || column.sill == "poop";
}

TEST(BeerJump, EachBuilderKeepsItsRulesOverManySeeds) {
    const struct {
        int sills;
        void (*build)(double, int);
        int spoiledCap;
        std::vector<std::string> kinds; ///< The sills it may make.
        std::vector<int> movingFrom;    ///< The columns a moving sill may start at.
    } builders[] = {
        {5, CreateFivePlatforms, 2, {"whole", "broken"}, {}},
        {4, CreateFourPlatforms, 2, {"whole", "broken", "poop"}, {}},
        {3, CreateThreePlatforms, 2, {"whole", "broken", "poop", "moving"}, {0, 3}},
        {2, CreateTwoPlatforms, 1, {"whole", "broken", "poop", "moving", "falling"}, {0, 1, 2}},
        {1, CreateOnePlatform, 0, {"whole", "moving", "falling"}, {0, 1, 2, 3}},
    };
    Game game;
    enter(game);
    for (const auto& builder : builders) {
        SCOPED_TRACE(fmt::format("{} sills", builder.sills));
        std::map<std::string, int> seen;
        for (int attempt = 0; attempt < 400; ++attempt) {
            // Each attempt gets a height of its own, so rowAt does not pick up the sills of
            // earlier attempts. Five sills use -50,010,000 to -54,000,000 and four use -40,010,000
            // to -44,000,000: the 1e7 between builders is wider than the 4,000,000 that 400
            // attempts cover.
            const double y = -10'000.0 * (attempt + 1) - 1e7 * builder.sills;
            // The number changes with each attempt and is never the -1 of an unset entry, so a
            // match below means the builder passed it on.
            const int number = 7 + attempt;
            builder.build(y, number);
            const std::array<Column, 6> row = rowAt(y);

            int spoiled = 0, columnsTaken = 0;
            for (int column = 0; column < 6; ++column) {
                const Column& here = row[column];
                if (here.sill.empty())
                    continue;
                ++seen[here.sill];
                ++seen[here.window];
                ASSERT_NE(std::count(builder.kinds.begin(), builder.kinds.end(), here.sill), 0) << here.sill;
                spoiled += isSpoiled(here);
                if (here.sill == "moving") {
                    ASSERT_NE(std::count(builder.movingFrom.begin(), builder.movingFrom.end(), column), 0)
                        << "a moving sill at " << column;
                    EXPECT_EQ(here.window, "") << "no window behind a moving sill";
                    // A sill starting at column 3 needs columns 4 and 5 free; one starting further
                    // right would make the next check read past the six entries, so the test stops
                    // here.
                    ASSERT_LE(column, 3);
                    EXPECT_TRUE(row[column + 1].sill.empty() && row[column + 2].sill.empty());
                    columnsTaken += 1;
                } else {
                    EXPECT_NE(here.window, "") << "every other sill has its window";
                    ++columnsTaken;
                }
                if (!isSpoiled(here)) {
                    EXPECT_EQ(here.row, number);
                }
                if (builder.sills >= 4) {
                    EXPECT_NE(here.window, "woman");
                }
                if (builder.sills == 5 && column > 0) {
                    EXPECT_FALSE(here.sill == "broken" && row[column - 1].sill == "broken") << "side by side";
                }
            }
            EXPECT_LE(spoiled, builder.spoiledCap);
            // A moving sill takes the place of up to three; one that starts on a gap of a three-sill row leaves its
            // three others standing.
            EXPECT_GE(columnsTaken, 1);
            EXPECT_LE(columnsTaken, builder.sills + (builder.sills == 3));
            // From four sills down, every run of sills side by side keeps a whole one.
            for (int from = 0; builder.sills <= 4 && from < 6;) {
                int to = from;
                bool whole = false;
                // Walks one run of neighbouring sills. The step to the next column happens inside
                // the expression, and |= evaluates its right side even once a whole one is found.
                while (to < 6 && !row[to].sill.empty())
                    whole |= !isSpoiled(row[to++]);
                EXPECT_TRUE(whole || to == from) << "columns " << from << " to " << to - 1;
                // With sills at 0 and 1, a gap at 2 and a sill at 3, from goes 0, 2, 3, 4. On a
                // gap to has not moved, and without the + 1 the loop would never end.
                from = std::max(to, from + 1);
            }
        }
        // The rules above hold trivially for a kind that never turns up, so the 400 attempts must
        // have produced each one.
        for (const std::string& kind : builder.kinds)
            EXPECT_GT(seen[kind], 0) << kind << " never made";
        if (builder.sills <= 3) {
            EXPECT_GT(seen["woman"], 0);
        }
    }
}

TEST(BeerJump, ChoosesTheSillCountByThresholdsInOrder) {
    // A threshold is the first row with fewer sills: with the defaults row 9 still has five and
    // row 10 has four. When several thresholds are passed the lowest count wins, which is why four
    // zeros give one sill from row 0.
    const struct {
        SillThresholds thresholds;
        std::vector<std::pair<int, int>> rowsAndCounts;
    } cases[] = {
        {{}, {{1, 5}, {9, 5}, {10, 4}, {19, 4}, {20, 3}, {39, 3}, {40, 2}, {74, 2}, {75, 1}, {500, 1}}},
        // A fourth threshold below the fifth gives no four-sill rows.
        {{10, 5, 40, 75}, {{9, 5}, {10, 3}}},
        {{0, 0, 0, 0}, {{0, 1}, {3, 1}}},
    };
    for (const auto& [thresholds, rowsAndCounts] : cases)
        for (const auto& [row, count] : rowsAndCounts)
            EXPECT_EQ(SillCount(thresholds, row), count) << "row " << row;
}

TEST(BeerJump, KeepsAWholeSillBesideEverySpoiledOne) {
    using enum SillSlot;
    // The flag allowed says whether the sill at column may be spoiled: another whole one must
    // remain in its unbroken run. In the third case spoiling column 5 leaves column 2 whole in the
    // run 2 to 5; in the fourth the run is 3 to 5 and nothing whole would be left.
    const struct {
        int column;
        SillLayout layout;
        bool allowed;
    } cases[] = {
        {0, {Sill, Sill, Gap, Gap, Sill, Sill}, true},
        {0, {Sill, Gap, Sill, Sill, Gap, Sill}, false},
        {5, {Gap, Gap, Sill, Spoiled, Spoiled, Sill}, true},
        {5, {Gap, Sill, Gap, Spoiled, Spoiled, Sill}, false},
        {5, {Spoiled, Spoiled, Spoiled, Spoiled, Spoiled, Sill}, false},
        {2, {Gap, Spoiled, Sill, Gap, Sill, Sill}, false},
        {2, {Sill, Spoiled, Sill, Gap, Sill, Sill}, true},
        {2, {Gap, Gap, Sill, Spoiled, Sill, Gap}, true},
        {3, {Gap, Gap, Gap, Sill, Gap, Sill}, false},
    };
    for (const auto& [column, layout, allowed] : cases)
        EXPECT_EQ(CheckPositionBroken(column, layout), allowed) << "column " << column;
}

TEST(BeerJump, StartsWithSixRowsAndAGroundRowOfWholeSills) {
    Game game;
    BeerJumpGameController& climb = enter(game);
    ASSERT_EQ(climb.platforms.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(climb.platforms[k]->position, k);
        EXPECT_DOUBLE_EQ(climb.platforms[k]->y, viewHeight() - 300 * (k + 1));
    }
    for (const Column& column : rowAt(viewHeight() - 300)) {
        EXPECT_EQ(column.sill, "whole");
        EXPECT_EQ(column.window, "plain");
        EXPECT_EQ(column.row, 0);
    }
}

TEST(BeerJump, ScoresTheHighestRowReachedAndNeverTakesAway) {
    Game game;
    BeerJumpGameController& climb = enter(game, "gameScoreIncrement=3\n");
    game.tap({360, 1000});
    ASSERT_TRUE(game.runUntil([&] { return climb.score() > 0; }, 3));
    EXPECT_EQ(climb.score(), 3) << "row 0 is the first point";
    EXPECT_EQ(first<MiniScore>()->txtScore, 3);

    // Steered off the building, he falls past every row below, and the score stays.
    game.keyDown(Key::Left);
    int highest = 0, lowest = 1 << 30;
    // The hero may be gone before the run ends, so his last row is kept from the final frame he
    // exists. The score is sampled every frame, so even a brief drop would show in lowest. If row
    // 2 was the highest, the result must be 3 * (2 + 1) = 9.
    ASSERT_TRUE(game.runUntil(
        [&] {
            if (const BeerJumpTobrik* hero = climb.tobrikIns.get())
                highest = hero->previousSill;
            lowest = std::min(lowest, climb.score());
            return !miniData->isRunning();
        },
        10));
    EXPECT_EQ(miniData->scoreCurrent, 3 * (highest + 1));
    EXPECT_GE(lowest, 3);
}

TEST(BeerJump, APotBeforeTheFirstTouchEndsTheRunOnceHeHasFallenOut) {
    Game game;
    enter(game);
    const BeerJumpTobrik& hero = *first<BeerJumpTobrik>();
    create<BeerJumpPot>({hero.x, hero.y - hero.height() - 60});
    game.step(4);
    EXPECT_TRUE(hero.plays(BeerJumpTobrik::HitByPot));
    EXPECT_TRUE(miniData->isRunning());
    game.tap({360, 1000});
    EXPECT_TRUE(hero.plays(BeerJumpTobrik::HitByPot)) << "a touch no longer starts him";
    ASSERT_TRUE(game.runUntil([] { return !miniData->isRunning(); }, 5));
    EXPECT_EQ(miniData->scoreCurrent, 0);
    // He has been removed by now, so the reference hero must not be read here.
    EXPECT_FALSE(exists<BeerJumpTobrik>());
}

TEST(BeerJump, TheEndButtonInTheAirEndsOnceAndHeFallsThroughTheBuilding) {
    Game game;
    BeerJumpGameController& climb = enter(game);
    game.tap({360, 1000});
    const BeerJumpTobrik& hero = *climb.tobrikIns;
    // The flag isJump holds while he crouches for the leap, so this waits until he has left the
    // sill and is on his way down.
    ASSERT_TRUE(game.runUntil([&] { return !hero.isJump && hero.velocity.y > 0; }, 3));
    game.tap(*first<BtnMiniEnd>());
    ASSERT_FALSE(miniData->isRunning());
    const int rows = climb.counterPlatform;
    game.wait(3);
    EXPECT_GT(hero.y, viewHeight()) << "he lands on nothing any more";
    EXPECT_EQ(climb.counterPlatform, rows) << "and the building stops growing";
    EXPECT_EQ(count<GridController>(), 1);
}

TEST(BeerJump, SteersByTiltOnlyInTheAirAndComesRoundAtTheOtherSide) {
    Game game;
    BeerJumpGameController& climb = enter(game);
    BeerJumpTobrik& hero = *climb.tobrikIns;
    game.tap({360, 1000});
    game.tilt(0.5); // Leaning right, on the desktop.
    ASSERT_TRUE(hero.isJump);
    const double crouching = hero.x;
    game.step(5);
    EXPECT_EQ(hero.x, crouching);
    ASSERT_TRUE(game.runUntil([&] { return !hero.isJump; }, 1));
    const double flying = hero.x;
    game.step();
    // A tilt of 0.5 moves him 25 a frame towards smaller x, and past the left edge he reappears at
    // the right.
    EXPECT_DOUBLE_EQ(hero.x, flying - 25);
    ASSERT_TRUE(game.runUntil([&] { return hero.x > viewWidth() - 100; }, 2));
    EXPECT_LT(hero.x, viewWidth() + 1) << "he has come round from the left edge";
}

TEST(BeerJump, TenMinutesOfClimbingPileNothingUp) {
    Game game;
    // Rows of five sills all the way: no women and no poop, so a fair climber goes on.
    enter(game, "end5Platform=100000\n");
    BeerJumpBot bot;
    std::vector<int> instances;
    for (int minute = 0; minute < 10 && miniData->isRunning(); ++minute) {
        bot.playFor(game, 60);
        instances.push_back(count<Instance>());
    }
    ASSERT_EQ(instances.size(), 10u) << "the bot fell at " << first<BeerJumpGameController>()->score() << " "
                                     << (first<BeerJumpTobrik>() ? first<BeerJumpTobrik>()->x : -1);
    // The first minute is the baseline, so what the start creates is not counted as growth; the
    // slack of 10 leaves room for rows that differ from minute to minute.
    EXPECT_LE(instances.back(), instances.front() + 10);
    EXPECT_GT(first<BeerJumpGameController>()->score(), 300);
}

} // namespace

} // namespace tobrik
