/*
 * Checks the balancing game, in which a barbell tips to one side until its pointer passes a margin
 * of the gauge. The helper enter() returns with the countdown over, and hero() looks the figure up
 * anew at each call. Tests steer by tilting the device or by setting the angle and falling flags
 * directly, then step frames and read the state. A fall goes through stages that the tests wait
 * for in turn: the tipping plays to its end, then the fall, and then the run ends.
 */
#include "core/mini_data.h"
#include "harness/fakes.h"
#include "minigames/gauge.h"
#include "minigames/military_press/military_press_game.h"
#include "support/game.h"

namespace tobrik {

namespace {

using Hero = MilitaryPressTobrik;

/// Enters the game with these parameters and the defaults for the rest, and waits for the countdown.
MilitaryPressGameController& enter(Game& game, const std::string& params = "") {
    // The parameters must be in place before the game starts. The wait at the end takes up the
    // countdown, so callers begin in play.
    game.writeData("model/games/params.ini", "[Gym_MilitaryPress]\n" + params);
    game.startAsAdult();
    game.play("Gym_MilitaryPress");
    game.wait(3);
    return *first<MilitaryPressGameController>();
}

Hero& hero() {
    return *first<Hero>();
}

TEST(MilitaryPress, ALevelDeviceLetsTheBarbellTipRightAtOnce) {
    Game game;
    const MilitaryPressGameController& press = enter(game);
    ASSERT_TRUE(press.isGameRunning);
    EXPECT_TRUE(hero().isLeftFalling) << "set in the countdown";
    ASSERT_TRUE(game.runUntil([] { return hero().baseAngle > 3; }, 0.5));
    // The angle passes 3 first, and the animation and the flags are checked a frame later.
    game.step();
    EXPECT_TRUE(hero().plays(Hero::TipRight));
    EXPECT_TRUE(hero().isRightFalling);
    EXPECT_FALSE(hero().isLeftFalling);
}

TEST(MilitaryPress, InTheMiddleEitherSidePushesItRight) {
    const struct {
        bool left, right;
        double push; ///< With a pull of 0.5.
    } cases[] = {{true, false, 0.6}, {false, true, 0.4}, {false, false, 0}};
    for (const auto& [left, right, push] : cases) {
        SCOPED_TRACE(testing::Message() << "left " << left << " right " << right);
        Game game;
        MilitaryPressGameController& press = enter(game, "angleAddition=0.3\n");
        // Set apart from the 0.3 in the parameters, so that a return to that value can be seen.
        press.angleAdd = 0.5;
        Hero& tobrik = hero();
        tobrik.baseAngle = 0;
        tobrik.isLeftFalling = left;
        tobrik.isRightFalling = right;
        game.step();
        // Within the same frame the angle also changes by addAngle. Taking it off leaves the push
        // alone: 0.6, 0.4 or nothing.
        EXPECT_NEAR(tobrik.baseAngle - tobrik.addAngle, left || right ? push : 0, 1e-9);
        EXPECT_DOUBLE_EQ(press.angleAdd, left || right ? 0.3 : 0.5) << "the middle sets the pull back";
    }
}

TEST(MilitaryPress, AFallPlaysOutBeforeTheRunEnds) {
    Game game;
    // Without any addition to the angle he stays up for the 2.5 seconds, so some whole seconds are
    // scored before the tilt.
    MilitaryPressGameController& press = enter(game, "angleAddition=0\n");
    game.wait(2.5);
    ASSERT_TRUE(press.isGameRunning);
    // On the desktop, leaning left reads above 0 and tips the barbell left.
    game.tilt(1);
    ASSERT_TRUE(game.runUntil([&] { return press.isGameEnding; }, 1));
    EXPECT_LE(press.pointerPosX, press.barLeftPosX);
    // An angle of 0 puts the pointer at 50, so with a margin of 20 the left limit is reached at an
    // angle of -30. The angle has already moved on past the pointer here.
    EXPECT_LT(50 + hero().baseAngle, press.pointerPosX) << "judged on where it was in the frame before";
    EXPECT_TRUE(hero().plays(Hero::TipLeft)) << "it plays on to its end";
    const double pointer = press.pointerPosX;

    ASSERT_TRUE(game.runUntil([] { return hero().plays(Hero::FallLeft); }, 2));
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_Fail"), 1);
    // Read as the fall begins, to be compared with the score once the run is over.
    const int seconds = press.gameTime;
    EXPECT_GE(seconds, 2);
    EXPECT_EQ(press.pointerPosX, pointer);

    ASSERT_TRUE(game.runUntil([] { return !miniData->isRunning(); }, 3));
    EXPECT_EQ(miniData->scoreCurrent, seconds) << "the seconds stopped as he fell";
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_MilitaryPressDrop"), 1);
    EXPECT_EQ(hero().animationSpeed, 0);
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

TEST(MilitaryPress, EndingTheRunDuringAFallFreezesHim) {
    Game game;
    const MilitaryPressGameController& press = enter(game);
    game.tilt(1);
    ASSERT_TRUE(game.runUntil([] { return hero().plays(Hero::FallLeft); }, 3));
    EXPECT_EQ(press.gameTime, 0) << "he fell before a whole second had passed";
    // Far enough into the fall for a frame that should stay frozen.
    game.step(20);
    const double frame = hero().frame();
    game.tapKey(Key::Back);
    ASSERT_FALSE(miniData->isRunning());
    game.wait(3);
    EXPECT_EQ(hero().frame(), frame);
    EXPECT_EQ(miniData->scoreCurrent, 0);
}

TEST(MilitaryPress, TheMarginsSwingTogether) {
    Game game;
    MilitaryPressGameController& press = enter(game);
    EXPECT_EQ(press.barLeftPosX, 20);
    // With both flags cleared neither side is falling while the margins are measured.
    hero().isLeftFalling = hero().isRightFalling = false;
    double narrowest = 100, widest = 0;
    for (int frame = 0; frame < seconds(12); ++frame) {
        hero().baseAngle = 0; // Held in the middle, whatever drifts it.
        game.step();
        // One value serves for both sides, so the room in the middle stays symmetrical while the
        // margins go from 20 to between 9.8 and 25.1.
        ASSERT_EQ(press.barLeftPosX, press.barRightPosX);
        narrowest = std::min(narrowest, press.barLeftPosX);
        widest = std::max(widest, press.barLeftPosX);
    }
    EXPECT_NEAR(widest, 25.1, 0.01);
    EXPECT_NEAR(narrowest, 9.8, 0.01);
    EXPECT_EQ(press.gameTime, 12);
}

// On a display shorter than the room he stands lower, so that the barbell he balances stays clear of the gauge, and
// his feet stay on the floor in sight.
TEST(MilitaryPress, TheBarbellStaysBelowTheGaugeOnDisplaysOfAnyShape) {
    for (const Vec2 display : {Vec2(432, 768), Vec2(1080, 2400), Vec2(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Game game({.displaySize = display});
        const MilitaryPressGameController& press = enter(game);
        // The check comes before each step, so the position right after the countdown is tested
        // too.
        for (int frame = 0; frame < 60; ++frame, game.step()) {
            ASSERT_GT(hero().bounds().top, HorizontalGaugeBottom(press.gaugeTop())) << "at frame " << frame;
            ASSERT_LT(hero().bounds().bottom, viewHeight());
        }
    }
}

} // namespace

} // namespace tobrik
