/*
 * Checks the punching bag game by tapping the targets that appear on the bag. The helper
 * tapTarget() waits for a target and a free hero, then presses and releases on it or beside it. A
 * hit adds 2 to the score, may shorten both times and starts a punch, and the next target follows
 * after the waiting time. A miss or a target left too long sets gameEnd, yet the run goes on until
 * the hero's failed swing and the bag's last push are over.
 */
#include "core/log.h"
#include "core/mini_data.h"
#include "harness/fakes.h"
#include "minigames/punching_bag/punching_bag_game.h"
#include "support/game.h"

namespace tobrik {

namespace {

using HeroNext = PunchingBagGameController::HeroNext;

/// Enters the game with these parameters and the defaults for the rest, and waits out the countdown.
PunchingBagGameController& enter(Game& game, const std::string& params = "") {
    game.writeData("model/games/params.ini", "[Gym_PunchingBag]\n" + params);
    game.startAsAdult();
    game.play("Gym_PunchingBag");
    game.wait(3);
    return *first<PunchingBagGameController>();
}

/// Waits for a target and for the hero to be free, and taps it, or that far beside it. Returns in the frame of the
/// release.
void tapTarget(Game& game, const PunchingBagGameController& bag, Vec2 beside = {}) {
    // Both conditions are needed: without a target there is nothing to aim at, and a tap while he
    // is busy would be ignored.
    ASSERT_TRUE(game.runUntil([&] { return exists<PunchingBagClick>() && !bag.tobrikIns->isBusy(); }));
    game.press(first<PunchingBagClick>()->bounds().centre() + beside);
    // The press and the release lie two frames apart, with the pointer left in place while the bag
    // may move under it.
    game.step(2);
    game.release();
}

bool runEnds(Game& game) {
    return game.runUntil([] { return !miniData->isRunning(); }, 5);
}

TEST(PunchingBag, EachHitShortensBothTimesDownToTheirFloors) {
    // Each hit takes gameSpeedUp off both times, unless that would go below the floor. In the
    // third case the wait goes from 2 to 1.5 and 1 and then stays, while the life of 0.4 is too
    // short to lose anything. Without gameSpeedUp both stay at 1.
    const struct {
        const char* params;
        std::vector<double> waits, lives; ///< After each hit.
    } cases[] = {
        {"", {1, 1, 1}, {1, 1, 1}},
        {"gameSpeedUp=0.1\n", {0.9, 0.8, 0.7, 0.7, 0.7, 0.7}, {0.9, 0.8, 0.7, 0.6, 0.5, 0.5}},
        {"whenClickObjectAppear=2\nclickObjectTimeLife=0.4\ngameSpeedUp=0.5\n", {1.5, 1, 1, 1}, {0.4, 0.4, 0.4, 0.4}},
    };
    for (const auto& [params, waits, lives] : cases) {
        SCOPED_TRACE(params);
        Game game;
        PunchingBagGameController& bag = enter(game, params);
        EXPECT_FALSE(exists<PunchingBagClick>());
        game.step();
        EXPECT_TRUE(exists<PunchingBagClick>()) << "the first target comes a frame after the countdown";

        for (std::size_t hit = 0; hit < waits.size(); ++hit) {
            tapTarget(game, bag);
            ASSERT_EQ(bag.score(), 2 * int(hit + 1));
            EXPECT_NEAR(bag.saveAlarm2, waits[hit], 1e-9);
            EXPECT_NEAR(bag.saveAlarm5, lives[hit], 1e-9);
            // Counting starts in the frame of the release, which is why tapTarget() must return
            // there. At 60 frames a second a wait of 0.9 means 54 frames.
            int frames = 0;
            for (; !exists<PunchingBagClick>(); ++frames)
                game.step();
            // Rounding is needed because repeated subtraction leaves the time slightly off a whole
            // number of frames.
            EXPECT_EQ(frames, std::round(seconds(waits[hit])));
        }
    }
}

TEST(PunchingBag, AMissEndsTheRunOnceTheBagHasSwungBackAtHim) {
    const struct {
        const char* miss;
        const char* params;
        bool isLate;
    } cases[] = {
        {"beside", "", false},
        {"too late", "", true},
        // The next target comes at once, so the miss comes while the bag still swings from the punch.
        {"beside, while the bag swings", "whenClickObjectAppear=0.1\nclickObjectTimeLife=3\n", false},
    };
    for (const auto& [miss, params, isLate] : cases) {
        SCOPED_TRACE(miss);
        Game game;
        PunchingBagGameController& bag = enter(game, params);
        // The first tap is a hit in each case, so there is a score to keep when the miss comes.
        tapTarget(game, bag);
        ASSERT_TRUE(game.runUntil([&] { return bag.tobrikIns->isBusy(); })) << "he punches";
        // In the late case this is a second hit, which makes the score 4. Otherwise it lands 120
        // to the left and misses.
        tapTarget(game, bag, isLate ? Vec2{0, 0} : Vec2{-120, 0});
        if (isLate) {
            // This hit is the last: the next target is left alone.
            ASSERT_TRUE(game.runUntil([] { return exists<PunchingBagClick>(); }));
            game.wait(0.9);
            EXPECT_FALSE(bag.gameEnd);
            game.wait(0.2);
        }
        // Two hits in the late case and one in the others, at 2 points each.
        const int score = isLate ? 4 : 2;
        ASSERT_TRUE(bag.gameEnd);
        EXPECT_TRUE(first<PunchingBagClick>()->hasFailed());
        // The miss is settled, but the run must last through his failed swing.
        EXPECT_TRUE(miniData->isRunning());

        ASSERT_TRUE(game.runUntil([&] { return bag.tobrikIns->plays(PunchingBagTobrik::FailedSwing); }));
        if (std::string_view(params).empty())
            EXPECT_EQ(bag.punchBag->swing.animAngleState, BagSwing::Phase::Rest);
        else
            EXPECT_NE(bag.punchBag->swing.animAngleState, BagSwing::Phase::Rest);
        // Half the length of the failed swing, the moment when the bag is pushed for the last
        // time.
        game.step(int(bag.tobrikIns->length() / 2));
        EXPECT_TRUE(miniData->isRunning()) << "the bag gets its last push half-way through his swing";
        EXPECT_EQ(bag.punchBag->swing.animAngleState, BagSwing::Phase::Out);
        EXPECT_TRUE(bag.punchBag->swing.punchingBagEndMove) << "it swings back further than after a punch";
        EXPECT_TRUE(runEnds(game));
        EXPECT_EQ(miniData->scoreCurrent, score);
        // One sound for each punch and one for the last push: a score of 4 makes 2 + 1 = 3.
        EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_PunchBag"), score / 2 + 1);
        EXPECT_FALSE(exists<PunchingBagClick>());
        EXPECT_EQ(bag.tobrikIns->animationSpeed, 0);
    }
}

TEST(PunchingBag, TapsDuringAPunchOrAfterAMissAreIgnored) {
    // The next target comes while the punch is still under way.
    Game game;
    PunchingBagGameController& bag = enter(game, "whenClickObjectAppear=0.1\nclickObjectTimeLife=3\n");
    tapTarget(game, bag);
    ASSERT_TRUE(game.runUntil([&] { return exists<PunchingBagClick>() && bag.tobrikIns->isBusy(); }));
    const Vec2 target = first<PunchingBagClick>()->bounds().centre();
    // The first tap would be a hit and the second, 150 to the left, a miss. During the punch
    // neither may count.
    game.tap(target);
    game.tap(target - Vec2(150, 0));
    ASSERT_TRUE(bag.tobrikIns->isBusy());
    EXPECT_EQ(bag.score(), 2);
    EXPECT_FALSE(bag.gameEnd);

    tapTarget(game, bag, {-150, 0});
    ASSERT_TRUE(bag.gameEnd);
    // The target's old place is tapped again after the miss, and the score must stay at 2.
    game.tap(target);
    EXPECT_EQ(bag.score(), 2);
    EXPECT_TRUE(runEnds(game));
    EXPECT_EQ(miniData->scoreCurrent, 2);
}

TEST(PunchingBag, ATouchThatCameDownOnTheSwingingTargetHits) {
    Game game;
    PunchingBagGameController& bag = enter(game, "whenClickObjectAppear=0.1\nclickObjectTimeLife=3\n");
    tapTarget(game, bag);
    ASSERT_TRUE(game.runUntil([] { return exists<PunchingBagClick>(); }));
    // Low on the bag, where it swings furthest.
    first<PunchingBagClick>()->spot = bag.targetArea().centre() + Vec2(0, bag.targetArea().height() / 2);
    // The hero must be free for the tap to count, and the bag has to swing far enough to carry the
    // target off.
    ASSERT_TRUE(game.runUntil([&] { return !bag.tobrikIns->isBusy() && bag.punchBag->swing.angle > 5; }));
    const PunchingBagClick& target = *first<PunchingBagClick>();
    game.press(target.bounds().centre());
    // Once the pointer is no longer over the target, the release can score only if the place of
    // the press decides.
    EXPECT_TRUE(game.runUntil([&] { return !target.covers(input().pointer()); }, 0.3)) << "the bag carries it away";
    game.release();
    EXPECT_EQ(bag.score(), 4);
}

TEST(PunchingBag, ATimeOfNoLengthIsLoggedAndTakenAsASecond) {
    Game game;
    const PunchingBagGameController& bag = enter(game, "whenClickObjectAppear=0\nclickObjectTimeLife=-2\n");
    // Both times are replaced by one second. The target therefore still stands after 0.9 seconds
    // and has run out after 1.1.
    EXPECT_TRUE(game.logged("whenClickObjectAppear is 0"));
    EXPECT_TRUE(game.logged("clickObjectTimeLife is -2"));
    ASSERT_TRUE(game.runUntil([] { return exists<PunchingBagClick>(); }));
    game.wait(0.9);
    EXPECT_FALSE(bag.gameEnd);
    game.wait(0.2);
    EXPECT_TRUE(bag.gameEnd);
}

TEST(PunchingBag, TheDebugSpaceKeyHitsAsATapWould) {
    Game game;
    PunchingBagGameController& bag = enter(game, "gameSpeedUp=0.2\n");
    // Switched on after entering, as the Space key is a debug aid.
    isDebugMode = true;
    for (int hit = 1; hit <= 3; ++hit) {
        ASSERT_TRUE(game.runUntil([&] { return exists<PunchingBagClick>() && !bag.tobrikIns->isBusy(); }));
        game.tapKey(Key::Space);
        EXPECT_EQ(bag.score(), 2 * hit);
    }
    // The first hit takes the time from 1 to 0.8. The next would make it 0.6, below the floor, so
    // the step is left out and the time stays at 0.8 instead of being cut to 0.7.
    EXPECT_NEAR(bag.saveAlarm5, 0.8, 1e-9) << "its floor is 0.7";
}

} // namespace

} // namespace tobrik
