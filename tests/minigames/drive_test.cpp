/*
 * Plays the Toilet_Ustawka street run in a simulated Game with key events and stepped frames, then
 * reads the controller, the hero and the global miniData to see what came of it. Tests go through
 * enter, which writes the parameters and starts the run; the street then stands still until a key
 * goes down, and the hero steps when a key comes up. Helpers choose the key by where the next
 * rival stands and wait out the step with its attack, while DriveBot plays the long runs. The last
 * test covers older line functions, whose state sits in a scheme object passed to them.
 */
#include "core/mini_data.h"
#include "harness/fakes.h"
#include "minigames/bots/drive_bot.h"
#include "minigames/run_controls.h"
#include "minigames/toilet/ustawka/older_lines.h"
#include "support/game.h"

#include <algorithm>
#include <set>

namespace tobrik {

namespace {

// With no increment the street keeps its starting speed, so long runs and repeated steps don't
// depend on how fast it has become.
constexpr const char* SteadyStreet = "gameSpeedIncrementValue=0\n";

// The parameters are written before the game starts, so that they are in place when the run is set
// up; with none given the section is empty and the defaults hold. On return the run is one frame
// old and still waits for its first key.
DriveGameController& enter(Game& game, const std::string& params = "") {
    game.writeData("model/games/params.ini", "[Toilet_Ustawka]\n" + params);
    game.startAsAdult();
    game.play("Toilet_Ustawka");
    game.step();
    return *first<DriveGameController>();
}

/// The key that steps onto the next line's rival, or the other one.
Key keyTowards(const DriveGameController& drive, bool rival) {
    // There must be a line ahead, since the pointer is used unchecked.
    const DriveLineController& line = *drive.lineAhead();
    const bool left = drive.positions[line.rivalColumn] < drive.tobrikIns->x;
    // If the rival stands to the left, left is true: asking for the rival gives Left, asking for
    // the other fan gives Right. With the rival on the right both answers swap.
    return left == rival ? Key::Left : Key::Right;
}

/// Steps that way, and waits for the attack to be over or the run to end.
void stepAndWait(Game& game, const DriveGameController& drive, Key key) {
    // A tap includes the release, which sets isMoving, so the wait below doesn't succeed before
    // the step has begun.
    game.tapKey(key);
    // Running and attacking follow one another, so both flags must be down. A failed ASSERT leaves
    // just this helper, and the calling test goes on.
    ASSERT_TRUE(game.runUntil([&] { return (!drive.isMoving && !drive.isHit) || !miniData->isRunning(); }, 3));
}

// The hero is gone once the run has stopped, hence the check before asking him.
bool plays(const DriveGameController& drive, std::string_view animation) {
    return drive.tobrikIns && drive.tobrikIns->plays(animation);
}

/// A line as its fans show it: their columns, and those of the rivals among them.
struct SeenLine {
    std::vector<int> columns;
    std::vector<int> rivals;
};

// Turns fan positions back into column numbers by finding the exact x in drive.positions; an x
// that is no column would come out as the size of that list. The fans are dereferenced, so a line
// has to be looked at before any of them is knocked out.
SeenLine look(const DriveGameController& drive, const DriveLineController& line) {
    SeenLine seen;
    for (const auto& fan : line.objects) {
        const auto column = std::ranges::find(drive.positions, fan->x) - drive.positions.begin();
        seen.columns.push_back(static_cast<int>(column));
        if (fan->type == DriveEntity::Side::Rival)
            seen.rivals.push_back(static_cast<int>(column));
    }
    return seen;
}

TEST(Drive, EveryLineHoldsOneRivalOneStepFromTheLast) {
    const std::vector<int> Two = {1, 3}, Three = {0, 2, 4};
    int lines = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Game game({.seed = seed});
        const DriveGameController& drive = enter(game, SteadyStreet);
        std::set<int> seen;
        std::optional<SeenLine> last;
        DriveBot bot;
        for (int second = 0; second < 20 && miniData->isRunning(); ++second) {
            for (const auto& handle : drive.lines) {
                // A serial already in the set makes insert report false, so a line is examined
                // once, when it is first seen, and last stays the line before it.
                if (!seen.insert(handle->serial()).second)
                    continue;
                const SeenLine line = look(drive, *handle);
                ++lines;
                ASSERT_EQ(line.rivals.size(), 1u);
                const int rival = line.rivals[0];
                if (!last) {
                    EXPECT_EQ(line.columns, Two) << "the first line";
                    // He starts in column 2, so the first rival must be in 1 or 3.
                    EXPECT_EQ(std::abs(rival - 2), 1) << "from where he starts";
                } else {
                    EXPECT_EQ(line.columns, last->columns == Two ? Three : Two);
                    // After a rival in column 3 the next one has to be in 2 or 4; otherwise a
                    // single step could not reach him.
                    EXPECT_EQ(std::abs(rival - last->rivals[0]), 1);
                }
                last = line;
            }
            // One second at a time, so that new lines are looked at while their fans still stand.
            bot.playFor(game, 1);
        }
        // A knock-out pays 20 by default, so this takes at least six of them.
        EXPECT_GT(drive.score(), 100) << "the bot kept up";
    }
    // An average of more than 30 lines a seed, which keeps the checks above from passing on a
    // handful of lines.
    EXPECT_GT(lines, 40 * 30);
}

TEST(Drive, TheFirstPressStartsTheStreetAndItsReleaseSteps) {
    Game game;
    DriveGameController& drive = enter(game);
    const DriveTobrik& hero = *drive.tobrikIns;
    game.step(60);
    EXPECT_EQ(hero.y, viewHeight()) << "nothing moves before the first press";
    EXPECT_EQ(drive.lines.front()->y, viewHeight() - 300);

    const Key toRival = keyTowards(drive, true);
    game.keyDown(toRival);
    EXPECT_TRUE(drive.gameStart);
    EXPECT_FALSE(drive.isMoving);
    // The street carries him down, so his y grows past the bottom edge from the very frame of the
    // press.
    EXPECT_GT(hero.y, viewHeight());
    game.keyUp(toRival);
    EXPECT_TRUE(drive.isMoving);
    EXPECT_TRUE(plays(drive, DriveTobrik::Run));
    const int target = hero.nextPosition;

    // Presses while he runs and attacks are forgotten, and so are their releases.
    const Key other = toRival == Key::Left ? Key::Right : Key::Left;
    game.tapKey(other);
    EXPECT_EQ(hero.nextPosition, target);
    ASSERT_TRUE(game.runUntil([&] { return drive.isHit; }, 1));
    EXPECT_EQ(hero.column, target);
    // Pressed during the attack and let go after it: the press set no flag, so the late release
    // has nothing to act on and starts no step.
    game.keyDown(other);
    EXPECT_FALSE(drive.isLeftPressed || drive.isRightPressed);
    ASSERT_TRUE(game.runUntil([&] { return !drive.isHit; }, 2));
    game.keyUp(other);
    EXPECT_FALSE(drive.isMoving);
    EXPECT_EQ(drive.score(), 20);
}

TEST(Drive, BothKeysHeldStepTheWayOfTheFirstReleased) {
    Game game;
    DriveGameController& drive = enter(game);
    game.keyDown(Key::Left);
    game.keyDown(Key::Right);
    EXPECT_TRUE(drive.isLeftPressed && drive.isRightPressed);
    game.keyUp(Key::Right);
    // Column 2 plus one to the right. The release of Left then comes while he is already running
    // and must not change the target.
    EXPECT_EQ(drive.tobrikIns->nextPosition, 3);
    game.keyUp(Key::Left);
    EXPECT_EQ(drive.tobrikIns->nextPosition, 3);
    EXPECT_FALSE(drive.isLeftPressed || drive.isRightPressed);
}

TEST(Drive, ARivalKnockedOutScoresAndOneOfOursFallsTheHero) {
    Game game;
    DriveGameController& drive = enter(game, "gameScoreIncrement=7\n");
    // The handle turns empty when the fan is removed, which is how the knock-out is noticed below.
    // Matching the y picks the rival of the nearest line.
    const Handle<DrivePolonista> rival =
        first<DrivePolonista>([&](const auto& fan) { return fan.y == drive.lines.front()->y; });
    ASSERT_TRUE(rival);
    stepAndWait(game, drive, keyTowards(drive, true));
    EXPECT_EQ(drive.score(), 7);
    EXPECT_TRUE(game.shows("Score 7"));
    // Six lines of two and three fans in turn make 2 + 3 + 2 + 3 + 2 + 3 = 15.
    EXPECT_EQ(count<DriveEntityHumans>(), 14) << "fifteen, less the rival";
    EXPECT_FALSE(rival) << "he was knocked out";
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_DrivePunch"), 1);

    // From column 1 the next line has fans in 0 and 2, one of them the rival, so the key away from
    // him leads to one of ours; from column 3 it is the same with 2 and 4.
    game.tapKey(keyTowards(drive, false));
    ASSERT_TRUE(game.runUntil([&] { return plays(drive, DriveTobrik::AttackFail); }, 2));
    // The fan he struck stands just above him, so a point 10 px higher than the hero finds that
    // fan.
    const DriveEntityHumans& friendHit = *instanceAt<DriveEntityHumans>(drive.tobrikIns->position() - Vec2(0, 10));
    EXPECT_EQ(friendHit.type, DriveEntity::Side::Ours);
    EXPECT_TRUE(friendHit.isOffended());
    const double heroY = drive.tobrikIns->y;
    game.step(80);
    EXPECT_TRUE(miniData->isRunning()) << "he falls before it ends";
    EXPECT_EQ(drive.tobrikIns->y, heroY) << "the street waits for his fall";
    ASSERT_TRUE(game.runUntil([&] { return !miniData->isRunning(); }, 2));
    // The failed attack costs nothing: the points of the first knock-out stay.
    EXPECT_EQ(miniData->scoreCurrent, 7);
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_Fail"), 1);
}

// Values out of range are clamped and logged: -20 becomes 0 and 1e30 becomes 10,000, while 20
// passes through without a message.
TEST(Drive, AKnockOutIsWorthNoLessThanNothingAndNoMoreThanTheScoreCanHold) {
    const struct {
        const char* params;
        int points;
        bool logged;
    } cases[] = {{"gameScoreIncrement=-20\n", 0, true},
                 {"gameScoreIncrement=1e30\n", 10'000, true},
                 {"gameScoreIncrement=20\n", 20, false}};
    for (const auto& [params, points, logged] : cases) {
        SCOPED_TRACE(params);
        Game game;
        DriveGameController& drive = enter(game, params);
        stepAndWait(game, drive, keyTowards(drive, true));
        EXPECT_EQ(drive.score(), points);
        EXPECT_EQ(game.logged("gameScoreIncrement is"), logged);
    }
}

TEST(Drive, StandingStillOrSteppingOffTheStreetEndsTheRun) {
    {
        SCOPED_TRACE("held down and never let go");
        Game game;
        DriveGameController& drive = enter(game);
        game.keyDown(Key::Left);
        // 240 px below the bottom at 7 px a frame, and growing.
        game.step(33);
        EXPECT_TRUE(miniData->isRunning());
        game.step(2);
        EXPECT_FALSE(miniData->isRunning());
        EXPECT_EQ(miniData->scoreCurrent, 0);
        EXPECT_FALSE(drive.tobrikIns) << "the stop takes him away";
    }
    bool steppedOff = false;
    // Two rivals lead from column 2 to 0, 2 or 4 depending on the seed, so seeds are tried until
    // he stands at an edge.
    for (std::uint64_t seed = 1; seed <= 10 && !steppedOff; ++seed) {
        Game game({.seed = seed});
        DriveGameController& drive = enter(game, SteadyStreet);
        stepAndWait(game, drive, keyTowards(drive, true));
        stepAndWait(game, drive, keyTowards(drive, true));
        const int column = drive.tobrikIns->column;
        if (column != 0 && column != 4)
            continue;
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", from column " << column);
        steppedOff = true;
        game.tapKey(column == 0 ? Key::Left : Key::Right);
        // There is no column beyond the edge, and -1 stands for that.
        EXPECT_EQ(drive.tobrikIns->nextPosition, -1);
        ASSERT_TRUE(game.runUntil([&] { return !miniData->isRunning(); }, 1));
        EXPECT_EQ(miniData->scoreCurrent, 40);
    }
    // Without this the test would pass even if no seed had brought him to an edge.
    EXPECT_TRUE(steppedOff);
}

TEST(Drive, TheStreetSpeedsUpEvenlyUnlessItsTimeIsNotAboveNothing) {
    const struct {
        const char* params;
        double speedAfterHalfASecond;
        // The increment is spread over the frames of its time, here 0.2 / 240 a frame, which gives
        // 7.025 after 30 frames. The second case gives 0.6 / 120 * 30 = 0.15, so 7.15.
        bool logged;
    } cases[] = {{"", 7 + 0.2 / 240 * 30, false},
                 {"gameSpeedIncrementTime=1\ngameSpeedIncrementValue=0.6\n", 7 + 0.6 / 120 * 30, false},
                 {"gameSpeedIncrementTime=0\n", 7, true},
                 {"gameSpeedIncrementTime=-3\n", 7, true}};
    for (const auto& [params, speed, logged] : cases) {
        SCOPED_TRACE(params);
        Game game;
        DriveGameController& drive = enter(game, params);
        game.keyDown(Key::Left);
        // The key press already ran the first of the thirty frames.
        game.step(29);
        EXPECT_NEAR(drive.gameSpeed, speed, 1e-9);
        EXPECT_EQ(game.logged("so the street keeps its speed"), logged);
    }
}

TEST(Drive, TheEndButtonBeforeTheFirstPressScoresNothingAndStopsTheStreet) {
    Game game;
    DriveGameController& drive = enter(game);
    game.tap(*first<BtnMiniEnd>());
    EXPECT_FALSE(miniData->isRunning());
    EXPECT_EQ(miniData->scoreCurrent, 0);
    EXPECT_TRUE(drive.gameEnd);
    EXPECT_FALSE(drive.tobrikIns);
    const double lineY = drive.lines.front()->y;
    // This would be the first press, the one that starts the street, so it must do nothing once
    // the run has ended.
    game.tapKey(Key::Left);
    game.step(30);
    EXPECT_EQ(drive.lines.front()->y, lineY);
}

TEST(Drive, TenMinutesOfPlayKeepSixLinesAndNoMore) {
    Game game;
    const DriveGameController& drive = enter(game, SteadyStreet);
    const int atStart = count<Instance>();
    DriveBot bot;
    int most = 0;
    for (int minute = 0; minute < 10 && miniData->isRunning(); ++minute) {
        bot.playFor(game, 60);
        most = std::max(most, count<Instance>());
        EXPECT_EQ(drive.lines.size(), 6u);
        EXPECT_LE(count<DriveEntity>(), 6 + 15 + 6 + 7) << "lines, fans, what stands beside them and the knocked out";
    }
    EXPECT_TRUE(miniData->isRunning()) << "the bot lasted ten minutes on a steady street";
    EXPECT_GT(drive.counterLines, 1000);
    // Counted once a minute against the start; the margin of ten leaves room for passing
    // instances, not for a steady leak.
    EXPECT_LE(most, atStart + 10);
}

TEST(Drive, TheOlderLinesKeepTheirOwnState) {
    Game game;
    enter(game);
    DriveOlderScheme scheme;
    scheme.isLeftGen = true;
    Drive_RandomTwoEnemies(scheme, 0, 10);
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::array{'P', 'L', 'N'}), scheme.enemiesMatrix[0]);
    scheme.isLeftGen = false;
    scheme.isRightGen = true;
    Drive_RandomTwoEnemies(scheme, 2, 10);
    EXPECT_EQ((std::array{'L', 'P', 'N'}), scheme.enemiesMatrix[2]);
    EXPECT_EQ((std::array{'N', 'N', 'N'}), scheme.enemiesMatrix[1]) << "a row skipped is nobody";
    // The row is drawn at random, so it is repeated to make a rule broken now and then likely to
    // show.
    for (int draw = 0; draw < 20; ++draw) {
        Drive_RandomThreeEnemies(scheme, 3, 10);
        const auto& row = scheme.enemiesMatrix[3];
        EXPECT_NE(row[0], row[2]);
        EXPECT_NE(row[0], 'N');
    }
    Drive_RandomThreeEnemies(scheme, -1, 10);
    EXPECT_TRUE(game.logged("there is no row -1"));

    const int fans = count<DriveEntityHumans>();
    Drive_CreateEnemiesLine(scheme, 0, 2, true);
    EXPECT_EQ(count<DriveEntityHumans>(), fans + 2);
    EXPECT_EQ(scheme.enemiesIns[0][0]->y, viewHeight() * 3 / 4);

    DriveTobrik& hero = *first<DriveTobrik>();
    // The scheme keeps the column between calls, so these steps hold just in this order. The last
    // one, to 3, leaves the street.
    const struct {
        bool left;
        int column;
    } steps[] = {{true, 0}, {false, 1}, {true, 0}, {false, 1}, {false, 1}, {false, 2}, {false, 3}};
    for (const auto& [left, column] : steps) {
        Drive_Movement(scheme, hero, left);
        EXPECT_EQ(scheme.playerPositionIndex, column);
    }
    EXPECT_GT(hero.velocity.x, 0) << "off to the right at 45 degrees";
    // Equal and opposite parts mean up and to the right, as y grows downwards.
    EXPECT_DOUBLE_EQ(hero.velocity.x, -hero.velocity.y);
}

} // namespace

} // namespace tobrik
