/*
 * Steps the treadmill game by exact frames and checks when the hero is caught, which steps push
 * him and how the zone narrows. enter() writes the parameters first and then starts the game; the
 * tests read or set the controller's pointer and zone directly.
 */
#include "core/mini_data.h"
#include "harness/fakes.h"
#include "minigames/run/run_game.h"
#include "support/game.h"

namespace tobrik {

namespace {

class Treadmill : public GameTest {
protected:
    /// Enters the game with these parameters and the defaults for the rest.
    RunGameController& enter(const std::string& params = "") {
        game.writeData("model/games/params.ini", "[Gym_Run]\n" + params);
        game.startAsAdult();
        game.play("Gym_Run");
        return *first<RunGameController>();
    }
};

TEST_F(Treadmill, AHeroWhoStandsStillIsCaughtByTheZonesEdge) {
    const RunGameController& run = enter();
    game.step(179);
    EXPECT_FALSE(run.isGameRunning);
    // Frame 180 ends the three seconds' countdown at 60 frames a second; he then lasts 28 frames
    // and is caught in the 29th.
    game.step(1 + 28);
    EXPECT_TRUE(run.isGameRunning);
    game.step();
    EXPECT_FALSE(miniData->isRunning());
    EXPECT_EQ(miniData->scoreCurrent, 0);
}

TEST_F(Treadmill, OnlyStepsInTurnPushAndOnlyAfterTheCountdown) {
    // pointerPosDecrement=0 keeps the pointer from slipping back by itself, so a change of
    // position comes from a step.
    const RunGameController& run = enter("pointerPosDecrement=0\nbarChangeTime=0\n");
    const auto pushes = [&](Key key) {
        const double before = run.pointer.position;
        game.tapKey(key);
        game.step(10);
        return run.pointer.position > before;
    };
    EXPECT_FALSE(pushes(Key::Left));
    game.wait(3);
    EXPECT_FALSE(pushes(Key::Right));
    EXPECT_TRUE(pushes(Key::Left));
    EXPECT_FALSE(pushes(Key::Left));
    EXPECT_TRUE(pushes(Key::Right));
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_Run"), 2);

    pushes(Key::Left);
    pushes(Key::Right);
    EXPECT_FALSE(miniData->isRunning()) << "he has outrun the zone";
}

TEST_F(Treadmill, EachSweepNarrowsTheZoneAndEachSecondScores) {
    RunGameController& run = enter();
    game.wait(3);
    for (int tick = 0; tick < 191; ++tick) {
        // Put back in the middle before each frame, he isn't caught while the zone moves and
        // narrows; 191 frames are just over three seconds, hence the score.
        run.pointer.position = (run.zone.from + run.zone.to) / 2;
        game.step();
    }
    EXPECT_NEAR(run.zone.from, 17.8, 0.5);
    EXPECT_NEAR(run.zone.to - run.zone.from, 34, 0.01);
    EXPECT_TRUE(game.shows("Score 3"));
}

} // namespace

} // namespace tobrik
