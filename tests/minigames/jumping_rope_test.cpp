/*
 * Plays the rope game through a simulated Game and checks the controller's public state, the
 * sounds and the final score. Each test enters through enter(), which gives a reference to the
 * live controller, so its Game must outlive that reference. Time moves on only through the Game,
 * by waits, steps, taps or the bot's play, and the first three seconds are the countdown. Good
 * jumps are left to the bot, while a trip is forced by tapping when the rope is far from the band.
 */
#include "core/mini_data.h"
#include "harness/fakes.h"
#include "minigames/bots/jumping_rope_bot.h"
#include "minigames/run_controls.h"
#include "support/game.h"

namespace tobrik {

namespace {

using Fault = JumpingRopeGameController::AnimationState;

// The parameters are written before the game starts. An empty string leaves the section without
// any keys.
JumpingRopeGameController& enter(Game& game, const std::string& params = "") {
    game.writeData("model/games/params.ini", "[Gym_JumpingRope]\n" + params);
    game.startAsAdult();
    game.play("Gym_JumpingRope");
    return *first<JumpingRopeGameController>();
}

/// Plays well until he has made that many jumps and stands again.
void jumpTimes(Game& game, const JumpingRopeGameController& rope, int jumps) {
    // The score alone isn't enough to stop on, since isWinning can still be set once the jump is
    // counted. With jumps at 0 the score condition fails at once.
    JumpingRopeBot bot;
    while (miniData->isRunning() && (rope.score() < jumps * rope.gameScoreInc || rope.isWinning))
        bot.playFor(game, 1.0 / 60);
    ASSERT_TRUE(miniData->isRunning());
}

/// Waits for the rope to be high above the band, on its way up or down.
void waitForTheRopeAbove(Game& game, const JumpingRopeGameController& rope) {
    // Heights grow downwards, so 300 less than the band's position is 300 above it.
    ASSERT_TRUE(game.runUntil([&] { return rope.ropeIns->y < rope.correctFieldPosY - 300; }));
}

TEST(JumpingRope, ATapAwayFromTheBandTripsHimAndTheFallEndsTheRun) {
    for (const int jumps : {0, 3}) {
        SCOPED_TRACE(testing::Message() << jumps << " jumps first");
        Game game;
        JumpingRopeGameController& rope = enter(game);
        game.wait(3);
        jumpTimes(game, rope, jumps);
        waitForTheRopeAbove(game, rope);

        game.tap(viewCentre());
        EXPECT_TRUE(rope.isLoosing);
        EXPECT_TRUE(first<JumpingRopeTobrik>()->plays(JumpingRopeTobrik::Fall));
        // Kept to show that the rope stays where it was at the trip until the run ends.
        const double stoppedAt = rope.ropeIns->y;
        // Another tap while he falls changes nothing.
        game.tap(viewCentre());
        EXPECT_TRUE(miniData->isRunning()) << "the run lasts until he has fallen";
        ASSERT_TRUE(game.runUntil([] { return !miniData->isRunning(); }, 2.5));
        EXPECT_EQ(rope.ropeIns->y, stoppedAt);
        EXPECT_EQ(miniData->scoreCurrent, 2 * jumps);
        EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_JumpingRopeThud"), 1);
        // The landing sound counts good jumps, so the fall must add none: 0 or 3 here, with scores
        // of 0 and 6.
        EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_JumpingRopeLand"), jumps);
    }
}

// The rope turns wherever it stands at a turning point, so a trip there must take its speed away as well.
TEST(JumpingRope, ATripAtTheTopLeavesTheRopeHangingThere) {
    Game game;
    const JumpingRopeGameController& rope = enter(game);
    // The press is held from the countdown on, so that the release falls into the first frame of
    // play.
    game.press(viewCentre());
    game.step(178);
    ASSERT_FALSE(rope.isGameRunning);
    game.release();
    ASSERT_TRUE(rope.isLoosing) << "a tap let go of in the first frame of play counts";
    EXPECT_EQ(rope.ropeIns->y, rope.ropeOffsetY);
    game.wait(1);
    EXPECT_EQ(rope.ropeIns->y, rope.ropeOffsetY);
}

TEST(JumpingRope, WithoutATapTheRopeCatchesHimOnItsFirstPassInFront) {
    Game game;
    const JumpingRopeGameController& rope = enter(game);
    game.wait(3);
    EXPECT_TRUE(rope.isGameRunning);
    ASSERT_TRUE(game.runUntil([&] { return rope.isLoosing; }));
    const JumpingRopeRope& cord = *rope.ropeIns;
    EXPECT_TRUE(cord.isFront);
    // The catch comes less than one sprite height below the band's position.
    EXPECT_GT(cord.y, rope.correctFieldPosY);
    EXPECT_LT(cord.y, rope.correctFieldPosY + cord.sprite().height());
    EXPECT_EQ(rope.score(), 0);
}

TEST(JumpingRope, TapsBeforePlayStartsAreIgnored) {
    Game game;
    const JumpingRopeGameController& rope = enter(game);
    game.tap(viewCentre());
    game.wait(2);
    game.tap(viewCentre());
    EXPECT_FALSE(rope.isClicked);
    // The tap at the start and the one two seconds in must neither be remembered nor set the rope
    // moving.
    EXPECT_EQ(rope.ropeIns->velocity.y, 0) << "the rope waits for the countdown";
    game.wait(1);
    EXPECT_FALSE(rope.isLoosing);
}

// On a taller display everything is placed at its height of the room, so the band still lies across his legs.
TEST(JumpingRope, EachJumpSpeedsTheRopeUpAndRaisesAndThinsTheBand) {
    for (const double displayHeight : {768, 960}) {
        SCOPED_TRACE(displayHeight);
        Game game({.displaySize = {432, displayHeight}});
        JumpingRopeGameController& rope = enter(game);
        const double scale = ViewScale();
        const double bandStart = rope.correctFieldPosY;
        EXPECT_LT(bandStart, rope.tobrikIns->y - 100);
        game.wait(3);
        jumpTimes(game, rope, 4);

        // The rope starts at 6 and gains 1 with each jump, so four jumps make 10.
        EXPECT_EQ(rope.ropeIns->ropeSpd, 6 + 4);
        // The band thins in inverse proportion to the speed: at 10 its scale is 6/10 of 1.5, which
        // is 0.9 times the view scale.
        EXPECT_NEAR(rope.correctField->scale.y, 1.5 * scale * 6 / 10, 1e-9);
        // Four jumps raise the band by about 52, give or take 10.4, so by 10.4 to 15.6 a jump on
        // average.
        EXPECT_NEAR(rope.correctFieldPosY, bandStart - 4 * 13, 4 * 2.6);
        EXPECT_EQ(rope.score(), 8);
        EXPECT_TRUE(game.shows("Score 8"));
        EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_JumpingRopeLand"), 4);
    }
}

TEST(JumpingRope, TheEndButtonInTheFallFreezesIt) {
    Game game;
    JumpingRopeGameController& rope = enter(game);
    game.wait(3);
    waitForTheRopeAbove(game, rope);
    game.tap(viewCentre());
    ASSERT_TRUE(rope.isLoosing);
    game.wait(0.3);

    game.tap(*first<BtnMiniEnd>());
    EXPECT_FALSE(miniData->isRunning());
    // Read after the run has ended, so three more seconds must leave the animation on this very
    // frame.
    const double frame = rope.tobrikIns->frame();
    game.wait(3);
    EXPECT_EQ(rope.tobrikIns->frame(), frame);
    EXPECT_EQ(rope.animationState, Fault::FallEnded) << "the frozen fall never ends";
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_JumpingRopeThud"), 0);
}

} // namespace

} // namespace tobrik
