/*
 * Plays the barbell game through taps and keys and checks its rules: the start, the scoring, the
 * shrinking time of a lift and the way a fail plays out. Each test builds its own Game, calls
 * enter with any parameters it overrides and then steps frames. Several write the pointer's
 * position directly after the starting tap and step one frame so that the game judges it.
 */
#include "core/mini_data.h"
#include "harness/fakes.h"
#include "minigames/barbell_curl/barbell_curl_game.h"
#include "support/game.h"

namespace tobrik {

namespace {

/// Enters the game with these parameters and the defaults for the rest.
BarbellCurlStGameController& enter(Game& game, const std::string& params = "") {
    // The parameters are in place before the game starts, and the text under the section heading
    // holds only what a test changes, as whole lines such as pointerPosDecrement=0.
    game.writeData("model/games/params.ini", "[Gym_BarbellCurlSt]\n" + params);
    game.startAsAdult();
    game.play("Gym_BarbellCurlSt");
    return *first<BarbellCurlStGameController>();
}

const BarbellCurlStTobrik& hero() {
    return *first<BarbellCurlStTobrik>();
}

TEST(BarbellCurl, TheFirstTapStartsTheGameAndTheNextOnesPush) {
    Game game;
    const BarbellCurlStGameController& curl = enter(game);
    game.wait(2);
    EXPECT_FALSE(curl.isGameRunning);
    EXPECT_EQ(curl.gameTime, 1000) << "the lift time waits for the start";

    game.tap({360, 300});
    EXPECT_TRUE(curl.isGameRunning);
    // The starting tap is spent on the start alone: the pointer is still at 0, and the next key
    // press moves it.
    EXPECT_EQ(curl.pointer.position, 0);
    game.tapKey(Key::Left);
    game.step();
    EXPECT_GT(curl.pointer.position, 0);
    EXPECT_LT(curl.gameTime, 1000);
}

TEST(BarbellCurl, EachFrameInTheZoneScoresAndShortensTheNextLift) {
    // The pointer stands still unless pushed, so it stays in the zone while the zone climbs past it.
    const struct {
        double pointer;
        int frames;
    } cases[] = {{15, 3}, {11, 1}};
    for (const auto& [pointer, frames] : cases) {
        SCOPED_TRACE(pointer);
        Game game;
        BarbellCurlStGameController& curl = enter(game, "pointerPosDecrement=0\n");
        game.tapKey(Key::Left);
        curl.pointer.position = pointer;
        game.step();
        EXPECT_TRUE(curl.isWinning);
        EXPECT_TRUE(hero().isLifting());
        ASSERT_TRUE(game.runUntil([&] { return !curl.isWinning; }));

        EXPECT_EQ(curl.score(), 20 * frames);
        // Worked for the first case: 3 frames in the zone score 60 and cut the maximum from 10 to
        // 8.5, so the next lift starts at 850 and reads 849 a frame later.
        EXPECT_DOUBLE_EQ(curl.gameTimeMax, 10 - 0.5 * frames);
        EXPECT_NEAR(curl.zone().from, 15.2, 1e-9) << "it climbs 13 steps a lift";
        EXPECT_NEAR(curl.zone().to - curl.zone().from, 5, 1e-9);
        EXPECT_EQ(curl.gameTime, curl.gameTimeMax * 100) << "the time stood still during the lift";
        game.step();
        EXPECT_EQ(curl.gameTime, curl.gameTimeMax * 100 - 1);
    }
}

TEST(BarbellCurl, TapsDuringALiftAreIgnored) {
    Game game;
    BarbellCurlStGameController& curl = enter(game);
    game.tapKey(Key::Left);
    curl.pointer.position = 14;
    game.step();
    ASSERT_TRUE(curl.isWinning);
    game.tapKey(Key::Left);
    EXPECT_EQ(curl.pointer.speed, 0);
    EXPECT_FALSE(curl.isLeftButtonPressed);
}

TEST(BarbellCurl, TheLiftTimeNeverRunsOut) {
    Game game;
    BarbellCurlStGameController& curl = enter(game, "gameTimeMaximum=1.2\n");
    game.tapKey(Key::Left);
    for (int lift = 0; lift < 4; ++lift) {
        // Above the zone's floor by more than the pointer sinks before it is judged.
        curl.pointer.position = curl.zone().from + 1.5;
        game.step();
        ASSERT_TRUE(game.runUntil([&] { return !curl.isWinning; }));
    }
    // From 1.2 the steps of 0.5 give 0.7 and then 0.2. Another step would take it below 0, so it
    // stays at 0.2, which is 20 on the running count.
    EXPECT_NEAR(curl.gameTimeMax, 0.2, 1e-9);
    EXPECT_NEAR(curl.gameTime, 20, 1e-9);
}

TEST(BarbellCurl, AFailDropsTheBarbellAndEndsTheRunOnceItHasPlayed) {
    enum Cause { Overshoot, TimeOut };
    for (const Cause cause : {Overshoot, TimeOut}) {
        SCOPED_TRACE(cause == Overshoot ? "overshoot" : "time out");
        Game game;
        // A maximum of 0.5 gives 50 counts at one a frame, which run out well within the 2 seconds
        // allowed below, while a pointer at 30 fails without waiting for them.
        BarbellCurlStGameController& curl = enter(game, "gameTimeMaximum=0.5\n");
        game.tapKey(Key::Left);
        if (cause == Overshoot)
            curl.pointer.position = 30;
        ASSERT_TRUE(game.runUntil([&] { return curl.isGameEnd; }, 2));
        EXPECT_TRUE(hero().plays(BarbellCurlStTobrik::Fail));
        EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_Fail"), cause == TimeOut ? 1 : 0);

        game.step(19);
        EXPECT_EQ(curl.fallingBarbellY, 0) << "he lets go 20 frames after the fail";
        game.step();
        EXPECT_EQ(curl.fallingBarbellY, 10);
        ASSERT_TRUE(game.runUntil([&] { return game.fakes().mixer.timesPlayed("snd_BarbellCurlDrop") > 0; }, 1));
        EXPECT_GT(curl.fallingBarbellY, 200);
        EXPECT_TRUE(curl.fallingBarbellSprite);
        EXPECT_TRUE(miniData->isRunning()) << "the run lasts until he has stopped crying";

        ASSERT_TRUE(game.runUntil([] { return !miniData->isRunning(); }, 3));
        // Sixty more frames after the end show that neither the sound nor the animation gives way
        // to something else.
        game.step(60);
        EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_Fail"), cause == TimeOut ? 1 : 0);
        EXPECT_TRUE(hero().plays(BarbellCurlStTobrik::Fail)) << "he stays as the fail left him";
        EXPECT_EQ(game.missing(), std::vector<std::string>{});
    }
}

TEST(BarbellCurl, ARunEndedBeforeTheFirstTapStaysEnded) {
    Game game;
    const BarbellCurlStGameController& curl = enter(game);
    game.tapKey(Key::Back);
    ASSERT_FALSE(miniData->isRunning());
    // The first press would normally start the game and the second push the pointer, so two
    // presses test both.
    game.tapKey(Key::Left);
    game.tapKey(Key::Left);
    EXPECT_FALSE(curl.isGameRunning);
    EXPECT_EQ(curl.pointer.position, 0);
    EXPECT_EQ(hero().frame(), 0);
}

} // namespace

} // namespace tobrik
