/*
 * Plays the burps minigame, in which heads burp a growing sequence that the player taps back, and
 * checks its turns, bar, score and hooks. A run passes through a first second of waiting, a
 * demonstration, the player's turn and another second before the next demonstration; awaitTurn()
 * and repeat() take a test from one to the next. A tap itself runs six frames, so the bar moves on
 * during one. Free helpers serve tests that make their own Game, and the fixture wraps them for
 * its own.
 */
#include "core/log.h"
#include "core/mini_data.h"
#include "core/sound.h"
#include "core/texts.h"
#include "harness/fakes.h"
#include "minigames/run_controls.h"
#include "minigames/toilet/burps/burps_game.h"
#include "support/game.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace tobrik {

namespace {

constexpr const char* ParamsFile = "model/games/params.ini";
// The sounds are named snd_mini_burp0 to snd_mini_burp5, so a count by this common beginning takes
// in the burps of every head.
constexpr std::string_view BurpSounds = "snd_mini_burp";
// The bar is counted in frames: 15 seconds at 60 a second, 900.
constexpr int BarFrames = 15 * 60;

TEST(BurpsSequence, NeverRepeatsTheLastHeadAndMayBeginWithAny) {
    Game game; // whose generator draws them
    game.step();
    std::map<int, int> firsts;
    std::map<int, int> afterTwo;
    for (int draw = 0; draw < 600; ++draw) {
        ++firsts[DrawNextHead({})];
        ++afterTwo[DrawNextHead({4, 2})];
    }
    EXPECT_EQ(firsts.size(), 6);
    EXPECT_EQ(firsts.begin()->first, 0);
    EXPECT_EQ(firsts.rbegin()->first, 5);
    EXPECT_FALSE(afterTwo.contains(2));
    EXPECT_EQ(afterTwo.size(), 5);
    // 600 draws over five heads are 120 each; the usual spread is about 10, so 40 either way
    // leaves ample room for chance.
    for (const auto& [head, times] : afterTwo)
        EXPECT_NEAR(times, 120, 40) << head;
}

BurpsGameController& enter(Game& game, std::string_view params = "") {
    if (!params.empty())
        game.writeData(ParamsFile, params);
    game.startAsAdult();
    game.play("Toilet_Burps");
    return *first<BurpsGameController>();
}

void tapHead(Game& game, const BurpsGameController& burps, int head) {
    game.tap(*burps.head(head));
}

/// Taps the sequence back, as quickly as a tap goes.
void repeat(Game& game, const BurpsGameController& burps) {
    // A copy, because the taps run the game on while the loop is still reading.
    const std::vector<int> sequence = burps.sequence();
    for (const int head : sequence)
        tapHead(game, burps, head);
}

std::optional<int> litHead(const BurpsGameController& burps) {
    for (int head = 0; head < BurpsGameController::HeadCount; ++head)
        if (burps.head(head)->isLit())
            return head;
    return std::nullopt;
}

class Burps : public GameTest {
protected:
    // The qualified name is needed: plain enter would find this member instead of the free
    // function.
    BurpsGameController& enter(std::string_view params = "") { return tobrik::enter(game, params); }
    void awaitTurn(const BurpsGameController& burps) {
        ASSERT_TRUE(game.runUntil([&] { return burps.isPlayersTurn(); }, 60));
    }
    void tapHead(const BurpsGameController& burps, int head) { tobrik::tapHead(game, burps, head); }
    void repeat(const BurpsGameController& burps) { tobrik::repeat(game, burps); }
    int burpsPlayed() { return game.fakes().mixer.timesPlayed(BurpSounds); }
};

TEST_F(Burps, EachDemonstrationLightsTheSequenceAHeadASecondAndThenGrowsByOne) {
    const BurpsGameController& burps = enter();
    game.step();
    EXPECT_TRUE(game.shows(GetText("t_burps#prepare")));
    std::vector<int> earlier;
    for (std::size_t length = 1; length <= 5; ++length) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(game.runUntil([&] { return burps.isDemonstrating(); }, 3));
        ASSERT_EQ(burps.sequence().size(), length);
        // The size checked above is greater than that of earlier, so std::equal stays within the
        // new sequence.
        EXPECT_TRUE(std::equal(earlier.begin(), earlier.end(), burps.sequence().begin())) << "it only grows";
        earlier = burps.sequence();

        // Each burp lights its head from the frame in which it begins, 1.1 s after the one before; the bar stands
        // still, but for the bonus that flows in.
        std::vector<int> seen;
        std::vector<int> startFrames;
        std::optional<int> before;
        int barLow = burps.timeLeftOnBar();
        for (int frame = 0; burps.isDemonstrating(); ++frame, game.step()) {
            const std::optional<int> lit = litHead(burps);
            // Neighbours in the sequence are never the same head, so a burp begins wherever the
            // lit head differs from that of the frame before.
            if (lit && lit != before) {
                seen.push_back(*lit);
                startFrames.push_back(frame);
            }
            before = lit;
            EXPECT_GE(burps.timeLeftOnBar(), barLow);
            barLow = burps.timeLeftOnBar();
            // Five burps 66 frames apart take about 330, so this is reached only when the
            // demonstration hangs.
            ASSERT_LT(frame, 400);
        }
        EXPECT_EQ(seen, burps.sequence());
        for (std::size_t burp = 1; burp < startFrames.size(); ++burp)
            EXPECT_EQ(startFrames[burp] - startFrames[burp - 1], 66);
        EXPECT_TRUE(burps.isPlayersTurn());
        game.step();
        EXPECT_TRUE(game.shows(GetText("t_burps#repeat")));
        repeat(burps);
    }
}

TEST_F(Burps, TapsCountOnlyInThePlayersTurnAndTheBarRunsOnlyThen) {
    const BurpsGameController& burps = enter();
    // In the first second, and in the demonstration: no burp, no score, no mistake.
    for (const int head : {0, 5}) {
        tapHead(burps, head);
        // The first pass ends as the demonstration begins, so the tap on head 5 falls into it.
        ASSERT_TRUE(game.runUntil([&] { return burps.isDemonstrating(); }, 2));
    }
    for (int head = 0; head < BurpsGameController::HeadCount; ++head)
        tapHead(burps, head);
    EXPECT_EQ(burpsPlayed(), 1) << "the demonstration's own";
    EXPECT_EQ(burps.score(), 0);
    EXPECT_EQ(burps.timeLeftOnBar(), BarFrames) << "a full bar takes no bonus";

    awaitTurn(burps);
    const int turnBegan = burps.timeLeftOnBar();
    game.step(30);
    EXPECT_EQ(burps.timeLeftOnBar(), turnBegan - 30);
    // The sequence has one head here, so its neighbour is sure to be wrong; the remainder turns 5
    // + 1 into head 0.
    const int wrong = (burps.sequence()[0] + 1) % BurpsGameController::HeadCount;
    repeat(burps);
    EXPECT_GT(burps.score(), 0);
    EXPECT_FALSE(burps.isPlayersTurn());

    // In the second after the turn the bar still runs, and a tap, even a wrong one, is ignored.
    const int played = burpsPlayed();
    const int score = burps.score();
    const int bar = burps.timeLeftOnBar();
    tapHead(burps, wrong);
    EXPECT_EQ(burpsPlayed(), played);
    EXPECT_EQ(burps.score(), score);
    EXPECT_FALSE(burps.wasWrong());
    // The tap ran six frames, each of which took one from the bar although the turn was over.
    EXPECT_EQ(burps.timeLeftOnBar(), bar - 6);
    ASSERT_TRUE(game.runUntil([&] { return burps.isDemonstrating(); }, 1));
    EXPECT_EQ(burps.sequence().size(), 2);
}

TEST_F(Burps, BonusTimeFlowsIntoTheBarFastestHalfway) {
    const BurpsGameController& burps = enter();
    awaitTurn(burps);
    // Makes 450 frames of room in the bar, since bonus above a full bar is lost.
    game.wait(7.5);
    repeat(burps);
    ASSERT_TRUE(game.runUntil([&] { return burps.isDemonstrating(); }, 2));
    // The frame that began the demonstration took the first step.
    int last = burps.timeLeftOnBar() - 1;
    std::vector<int> steps;
    for (int frame = 0; frame < 16; ++frame, game.step()) {
        steps.push_back(burps.timeLeftOnBar() - last);
        last = burps.timeLeftOnBar();
    }
    // The steps add up to 90 frames, 1.5 seconds: 55 on the way up to 10 and 35 on the way down.
    // The last 0 shows that nothing is left to flow.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 0}));
    EXPECT_LT(burps.timeLeftOnBar(), BarFrames);
}

TEST_F(Burps, BonusTimeBeyondAFullBarIsLost) {
    const BurpsGameController& burps = enter("[Toilet_Burps]\nrewardTime=10\n");
    awaitTurn(burps);
    repeat(burps);
    ASSERT_TRUE(game.runUntil([&] { return burps.isDemonstrating(); }, 2));
    game.step(60);
    EXPECT_EQ(burps.timeLeftOnBar(), BarFrames);
}

TEST_F(Burps, ATapScoresItsPlaceInTheSequenceAndTheTimeLeft) {
    const BurpsGameController& burps = enter();
    // The position has to be the next one due in the turn, or the tap would count as wrong. Bar
    // and score are read first, because the tap runs the game on.
    const auto tapNext = [&](int position) {
        const int timeLeft = burps.timeLeftOnBar();
        const int before = burps.score();
        tapHead(burps, burps.sequence()[position]);
        const int points = burps.score() - before;
        // Each place adds 4 points and the bar up to 24: the first tap on a full bar gives 4 + 24
        // = 28, the second with 59 frames left 8 + 24 * 60 / 900 = 9.6, rounded to 10.
        EXPECT_EQ(points, std::lround(4.0 * (position + 1) + 24.0 * (timeLeft + 1) / BarFrames)) << position;
        return points;
    };
    awaitTurn(burps);
    EXPECT_EQ(tapNext(0), 28) << "the full bar's worth";
    awaitTurn(burps);
    tapNext(0);
    // With the bar nearly empty a tap is worth little more than its place.
    ASSERT_TRUE(game.runUntil([&] { return burps.timeLeftOnBar() < 60; }, 20));
    EXPECT_LE(tapNext(1), 4 * 2 + 2);
    EXPECT_EQ(first<MiniScore>()->txtScore, burps.score());
}

TEST_F(Burps, AWrongTapBurpsRedEndsTheTurnAndDrainsTheBarASecondLater) {
    const BurpsGameController& burps = enter();
    awaitTurn(burps);
    const int right = burps.sequence()[0];
    const int wrong = (right + 3) % BurpsGameController::HeadCount;
    // Pressed and released in separate steps, as the red head is to be seen while the finger is
    // down.
    game.press(burps.head(wrong)->position());
    EXPECT_TRUE(burps.wasWrong());
    EXPECT_EQ(burps.head(wrong)->state(), BurpsHeadState::Wrong);
    game.release();
    const int played = burpsPlayed();
    tapHead(burps, right);
    EXPECT_EQ(burpsPlayed(), played) << "no further tap counts";
    EXPECT_EQ(burps.score(), 0);

    // A second after the tap the bar drains ever faster, and is empty within 41 frames.
    game.step(60 - 8);
    // Press, release and the second tap took 8 frames, so with the 52 just run a full second has
    // passed since the wrong tap.
    EXPECT_TRUE(miniData->isRunning());
    const int bar = burps.timeLeftOnBar();
    int frames = 0;
    while (miniData->isRunning() && frames < 100) {
        game.step();
        ++frames;
    }
    EXPECT_FALSE(miniData->isRunning());
    // At its usual one a frame, more than 800 would last over 13 seconds, so an end within 42
    // frames can only be the drain.
    EXPECT_GT(bar, 800);
    EXPECT_LE(frames, 42);
    EXPECT_GE(frames, 30);
    EXPECT_EQ(miniData->scoreCurrent, 0);
    game.step();
    EXPECT_TRUE(game.shows(GetText("t_burps#prepare"))) << "as before the start";
}

TEST_F(Burps, AnEmptyBarEndsTheRunWithWhatWasScored) {
    const BurpsGameController& burps = enter();
    awaitTurn(burps);
    repeat(burps);
    awaitTurn(burps);
    const int score = burps.score();
    const int bar = burps.timeLeftOnBar();
    // One frame of time is left and the run is still on; the frame that empties the bar ends it.
    game.step(bar - 1);
    EXPECT_TRUE(miniData->isRunning());
    game.step();
    EXPECT_FALSE(miniData->isRunning());
    EXPECT_EQ(miniData->scoreCurrent, score);
    game.wait(2);
    EXPECT_EQ(burps.timeLeftOnBar(), 0) << "and the bar stays empty";
}

TEST_F(Burps, WithTheSoundOffNoHeadLightsUpButTapsStillCount) {
    game.startAsAdult();
    // Set between the start and the play, which is why the enter() helper isn't used: it does both
    // at once.
    userData->soundEnabled = false;
    game.play("Toilet_Burps");
    const BurpsGameController& burps = *first<BurpsGameController>();
    ASSERT_TRUE(game.runUntil([&] {
        // An expectation inside the condition is tested at each check of it, so a head that lit up
        // only briefly is caught too.
        EXPECT_EQ(litHead(burps), std::nullopt);
        return burps.isPlayersTurn();
    }));
    repeat(burps);
    EXPECT_EQ(burps.score(), 28);
    EXPECT_EQ(burpsPlayed(), 0);
}

TEST_F(Burps, AHeadWithoutItsBurpStaysDarkButCounts) {
    // The first head that this seed draws, then the same game without that head's sound.
    int firstHead = 0;
    {
        Game probe;
        probe.startAsAdult();
        probe.play("Toilet_Burps");
        ASSERT_TRUE(probe.runUntil([] { return !first<BurpsGameController>()->sequence().empty(); }, 2));
        firstHead = first<BurpsGameController>()->sequence()[0];
    }
    std::string index;
    for (int head = 0; head < BurpsGameController::HeadCount; ++head)
        if (head != firstHead)
            index += fmt::format("[snd_mini_burp{0}]\nfile=sounds/snd_mini_burp{0}.wav\nseconds=0.8\n", head);
    game.writeData("sounds\\index.ini", index);
    const BurpsGameController& burps = enter();
    EXPECT_EQ(burps.head(firstHead)->headSound, "");
    ASSERT_TRUE(game.runUntil([&] {
        EXPECT_FALSE(burps.head(firstHead)->isLit());
        return burps.isPlayersTurn();
    }));
    // Both games have to draw the same first head; were it another, the silent one would not be
    // tested.
    ASSERT_EQ(burps.sequence()[0], firstHead);
    repeat(burps);
    EXPECT_GT(burps.score(), 0);
    ASSERT_TRUE(game.runUntil([&] { return burps.sequence().size() == 2; }, 2));
}

TEST_F(Burps, TheStopHookFreezesTheTurnAndTheResumeHookLetsItGoOn) {
    const BurpsGameController& burps = enter();
    awaitTurn(burps);
    MiniBurps_Pause();
    const int bar = burps.timeLeftOnBar();
    game.wait(2);
    EXPECT_EQ(burps.timeLeftOnBar(), bar);
    EXPECT_EQ(miniData->scoreCurrent, 0);

    MiniBurps_Resume();
    game.step(10);
    EXPECT_EQ(burps.timeLeftOnBar(), bar - 10);
    repeat(burps);

    // Frozen in the second after the turn, the next sequence waits, and comes once resumed.
    MiniBurps_Pause();
    // Longer than the second that is left to wait, so a clock still running would show.
    game.wait(3);
    EXPECT_FALSE(burps.isDemonstrating());
    EXPECT_EQ(miniData->scoreCurrent, burps.score());
    MiniBurps_Resume();
    // The wait goes on from where it was stopped: at most a second of it is left.
    ASSERT_TRUE(game.runUntil([&] { return burps.isDemonstrating(); }, 1.1));
    EXPECT_EQ(burps.sequence().size(), 2);
}

TEST(BurpsParams, ABarOfNoLengthIsRefusedForTheDefault) {
    // 1e12 seconds are 6e13 frames, far beyond a 32-bit int, so too long a bar is refused like an
    // empty or negative one.
    for (const std::string_view length : {"0", "-3", "1e12"}) {
        SCOPED_TRACE(length);
        Game game;
        const BurpsGameController& burps = enter(game, fmt::format("[Toilet_Burps]\ngameLength={}\n", length));
        EXPECT_EQ(burps.barLength(), BarFrames);
        EXPECT_TRUE(game.logged("gameLength"));
        ASSERT_TRUE(game.runUntil([&] { return burps.isPlayersTurn(); }, 3));
        repeat(game, burps);
        EXPECT_EQ(burps.score(), 28);
    }
}

} // namespace

} // namespace tobrik
