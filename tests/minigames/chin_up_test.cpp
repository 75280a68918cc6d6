/*
 * Plays the chin-up minigame and checks where the pointer stops, what a pull scores and how the
 * hero's fists meet the handle. pull() presses, drags and releases; the pointer then flies while
 * isShoot is set, and landed() waits for it to stop. If it stops inside the zone, isWinning is set
 * while the pull is shown, and input is ignored until that clears; otherwise he falls, and the run
 * ends once he has landed. Tests that need exact positions use StillZone.
 */
#include "core/mini_data.h"
#include "core/needs.h"
#include "core/values.h"
#include "harness/fakes.h"
#include "minigames/bots/chin_up_bot.h"
#include "minigames/run_controls.h"
#include "support/game.h"
#include "support/panels.h"

namespace tobrik {

namespace {

// Stops the zone from sliding, so that its edges and the pointer's stop can be compared with fixed
// numbers.
constexpr const char* StillZone = "barSpeed=0\n";
constexpr Vec2 PressPoint = {360, 300};

ChinUpGameController& enter(Game& game, const std::string& params = "") {
    game.writeData("model/games/params.ini", "[Gym_ChinUp]\n" + params);
    game.startAsAdult();
    game.play("Gym_ChinUp");
    game.step();
    return *first<ChinUpGameController>();
}

/// Presses, drags down for that power and lets go.
void pull(Game& game, double power) {
    game.press(PressPoint);
    // A unit of power is 4 px of drag, so 50 is 200 px down and 100 is 400.
    game.move(PressPoint + Vec2(0, power * 4));
    game.release();
}

// To be called after a pull: isShoot is false while nothing flies, and would count as landed.
bool landed(Game& game, const ChinUpGameController& chinUp) {
    return game.runUntil([&] { return !chinUp.isShoot; }, 5);
}

TEST(ChinUp, WherePowerStopsThePointerDecidesThePull) {
    const struct {
        double power;
        // The pointer falls a little short of most powers, and it is the stop that counts: 88 lies
        // above the zone's top of 85.5, but 85.2 is inside.
        double stop;
        bool good;
    } cases[] = {{0, 2.5, false}, {50, 48.5, true}, {88, 85.2, true}, {100, 96.8, false}};
    for (const auto& [power, stop, good] : cases) {
        SCOPED_TRACE(testing::Message() << "power " << power);
        Game game;
        const ChinUpGameController& chinUp = enter(game, StillZone);
        EXPECT_DOUBLE_EQ(chinUp.zoneBottom(), 14.5);
        EXPECT_DOUBLE_EQ(chinUp.zoneTop(), 85.5);
        if (power == 0)
            game.tap({360, 640});
        else
            pull(game, power);
        ASSERT_TRUE(landed(game, chinUp));
        // A good pull's pointer has already begun to sink.
        EXPECT_NEAR(chinUp.indicatorPosY + (good ? 1 : 0), stop, 0.1);
        EXPECT_EQ(chinUp.score(), good ? 5 : 0);
        EXPECT_EQ(game.shows("Score 5"), good);
        if (good)
            continue;
        EXPECT_TRUE(miniData->isRunning()) << "the run lasts until he has landed";
        ASSERT_TRUE(game.runUntil([&] { return chinUp.tobrikIns->plays(ChinUpTobrik::Fail); }, 2));
        // Two seconds into the failing animation the run is still on; it has to end within the
        // third.
        game.wait(2);
        EXPECT_TRUE(miniData->isRunning());
        ASSERT_TRUE(game.runUntil([] { return !miniData->isRunning(); }, 1));
        EXPECT_EQ(miniData->scoreCurrent, 0);
        EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_ChinUpFling"), 1);
    }
}

TEST(ChinUp, PressingAgainInFlightAimsFromTheFirstPressAndNeverThrowsThePointerBack) {
    Game game;
    const ChinUpGameController& chinUp = enter(game, StillZone);
    pull(game, 30);
    game.step(5);
    // A later press somewhere else still measures from the first.
    game.press(PressPoint + Vec2(100, 200));
    // From the first press this is 320 px, a power of 80, which stops at 77.5; from the second it
    // would be 120 px and a power of 30.
    game.move(PressPoint + Vec2(100, 320));
    game.release();
    ASSERT_TRUE(landed(game, chinUp));
    EXPECT_NEAR(chinUp.indicatorPosY + 1, 77.5, 0.1);
    game.wait(6);
    ASSERT_EQ(chinUp.score(), 5);

    pull(game, 80);
    ASSERT_TRUE(game.runUntil([&] { return chinUp.indicatorPosY > 40; }));
    const double reached = chinUp.indicatorPosY;
    // Neither dragged nor released: the press alone ends the flight, and the pull is judged where
    // the pointer stands, already past 40 and within the zone.
    game.press(PressPoint);
    game.step();
    EXPECT_FALSE(chinUp.isShoot);
    EXPECT_NEAR(chinUp.indicatorPosY, reached, 3.5) << "it stops where it was";
    EXPECT_EQ(chinUp.score(), 10);
}

TEST(ChinUp, APullBeingShownTakesNoInputAndTheNextAttemptDoes) {
    Game game;
    const ChinUpGameController& chinUp = enter(game, StillZone);
    pull(game, 50);
    // Pressed again in flight, and let go only once the pull is shown.
    game.press(PressPoint + Vec2(0, 200));
    ASSERT_TRUE(landed(game, chinUp));
    ASSERT_TRUE(chinUp.isWinning);
    game.release();
    // Read after the late release, so the check below would show if the short pull of 10 were
    // measured.
    const double power = chinUp.barSchootCurrentHeight;
    pull(game, 10);
    game.step();
    EXPECT_FALSE(chinUp.isShoot);
    EXPECT_EQ(chinUp.barSchootCurrentHeight, power) << "nothing is measured";

    ASSERT_TRUE(game.runUntil([&] { return !chinUp.isWinning; }));
    EXPECT_DOUBLE_EQ(chinUp.indicatorPosY, 1);
    game.move(PressPoint + Vec2(0, 300));
    EXPECT_EQ(chinUp.barSchootCurrentHeight, power) << "no finger is down";
    // One good pull takes 10 off the zone's height of 71.
    EXPECT_NEAR(chinUp.zoneTop() - chinUp.zoneBottom(), 61, 0.15);
    pull(game, 50);
    ASSERT_TRUE(landed(game, chinUp));
    EXPECT_EQ(chinUp.score(), 10);
}

TEST(ChinUp, EachGoodPullNarrowsAndQuickensTheZoneOnDisplaysOfAnyShape) {
    for (const double height : {768, 960}) {
        SCOPED_TRACE(height);
        Game game({.displaySize = {432, height}});
        const ChinUpGameController& chinUp = enter(game);
        const double start = chinUp.zoneBottom();
        EXPECT_NEAR(start, 14.5, 2) << "a few frames in";
        game.step();
        EXPECT_DOUBLE_EQ(chinUp.zoneBottom(), start + 0.5) << "it slides upward first";

        ChinUpBot bot;
        for (int pulls = 1; pulls <= 7; ++pulls) {
            // One frame at a time, to stop as soon as this pull has scored, before the bot can
            // start another.
            while (miniData->isRunning() && chinUp.score() < pulls * 5)
                bot.playFor(game, 1.0 / 60);
            ASSERT_TRUE(game.runUntil([&] { return !chinUp.isWinning; }));
            // Where the sum of its steps falls just short, a narrowing takes one step more.
            EXPECT_NEAR(chinUp.zoneTop() - chinUp.zoneBottom(), 71 - 10 * pulls, 0.2 * pulls) << pulls;
            // The slide gains 0.1 a frame with each pull, from 0.5 at the start to 1.2 after the
            // seventh.
            EXPECT_NEAR(chinUp.barInc, 0.5 + 0.1 * pulls, 1e-9);
        }
        // Nothing is left of the zone, and the next pull fails wherever it stops.
        for (int second = 0; second < 30 && !chinUp.isGameEnd; ++second)
            bot.playFor(game, 1);
        EXPECT_TRUE(chinUp.isGameEnd);
        // Seven pulls make 35; the sliver of about 1 that remains may still let an eighth through.
        EXPECT_LE(chinUp.score(), 40);
        EXPECT_EQ(game.missing(), std::vector<std::string>{});
    }
}

TEST(ChinUp, TheEndButtonInAFailedPullEndsTheRunOnce) {
    Game game;
    const ChinUpGameController& chinUp = enter(game, StillZone);
    pull(game, 50);
    ASSERT_TRUE(landed(game, chinUp));
    ASSERT_TRUE(game.runUntil([&] { return !chinUp.isWinning; }));
    game.tap({360, 640});
    ASSERT_TRUE(game.runUntil([&] { return chinUp.tobrikIns->plays(ChinUpTobrik::Fail); }));
    // Read before the button ends the run, as the end takes valNeedDec off once; the check after
    // the fall would see a second loss.
    const double energy = GetNeed(Need::Energy);
    game.tap(*first<BtnMiniEnd>());
    ASSERT_FALSE(miniData->isRunning());
    EXPECT_EQ(miniData->scoreCurrent, 5);
    EXPECT_EQ(GetNeed(Need::Energy), energy - miniData->valNeedDec);

    // His fall plays out behind the panel, and its end changes nothing.
    game.wait(4);
    EXPECT_EQ(GetNeed(Need::Energy), energy - miniData->valNeedDec);
    EXPECT_EQ(count<GridController>(), 1);
    EXPECT_EQ(chinUp.tobrikIns->animationSpeed, 0);
}

// The handle is drawn where his left wrist is, or hanging in its place, so his fists must reach that place just as the
// handle passes to them, and keep the handle's width between them while they hold it.
TEST(ChinUp, HisFistsCloseOnTheHangingHandleAndKeepItsWidth) {
    for (const double height : {768, 960}) {
        for (const bool good : {true, false}) {
            SCOPED_TRACE(testing::Message() << height << (good ? " pull" : " fail"));
            Game game({.displaySize = {432, height}});
            const ChinUpGameController& chinUp = enter(game, StillZone);
            const ChinUpTobrik& hero = *chinUp.tobrikIns;
            // Distances grow with the display's height from 768: at 960 the size is 1.25, and the
            // fists are 308 * 1.25 = 385 px apart.
            const double size = height / 768;
            // 154 is half of the handle's width of 308, so this is where its left end hangs.
            const Vec2 hanging = {hero.x - 154 * size, hero.y - 420 * 1.4 * size - 30 * size};
            EXPECT_NEAR(hero.handlePosition().x, hanging.x, 1e-9);
            EXPECT_NEAR(hero.handlePosition().y, hanging.y, 1e-9);

            pull(game, good ? 50 : 100);
            ASSERT_TRUE(game.runUntil([&] { return hero.holdsHandle(); }));
            EXPECT_LT(vec2_distance(hero.handlePosition(), hanging), 4 * size);
            int held = 0;
            // The step is in the loop's head, so the first frame with the handle in hand is
            // checked before the game moves on.
            for (; hero.holdsHandle() && chinUp.allowDrawChinUp; ++held, game.step()) {
                const Vec2 left = hero.bone("hand_left")->position();
                const Vec2 right = hero.bone("hand_right")->position();
                ASSERT_NEAR(right.x - left.x, 308 * size, 4 * size) << "at frame " << hero.frame();
                ASSERT_NEAR(right.y, left.y, 3 * size) << "at frame " << hero.frame();
            }
            // Keeps the loop above from passing without having checked anything: more than half a
            // second of holding is required.
            EXPECT_GT(held, 30);
            if (good) {
                EXPECT_LT(vec2_distance(hero.bone("hand_left")->position(), hanging), 4 * size)
                    << "he lets go where it hangs";
            } else {
                EXPECT_LT(hero.bone("hand_left")->position().y, 0) << "it vanishes above the screen";
            }
        }
    }
}

} // namespace

} // namespace tobrik
