/*
 * Needs change in periods: each has an end time, and a check charges every period whose end lies
 * before the given moment, then moves the end on. Most tests pass that moment to `CheckTimers`
 * directly, counted from `start`; others move the game's clock. The fixture makes food the one
 * need that changes, so the expected numbers can be worked out by hand.
 */
#include "core/need_timers.h"
#include "core/needs.h"
#include "core/save.h"
#include "core/time_data.h"
#include "services/services.h"
#include "support/game.h"

using namespace tobrik;

namespace {

/// An adult whose food, at 50, loses 10 a minute from now on, and whose other needs stand still.
class NeedTimersTest : public GameTest {
protected:
    void SetUp() override {
        game.startAsAdult();
        start = date_now();
        for (auto& rates : timeManager->config)
            rates.elements.fill({60, 0});
        timeManager->config[DayPart::Day][Need::Food] = {60, -10};
        // The first period ends at `start` itself, so a check one second later already charges 10.
        timeManager->timer.setAllPeriodEnds(start);
        SetNeed(Need::Food, 50);
        // Setting the need asked for a save and a new push plan. Both are carried out here, so
        // that a pending request in a test comes from that test.
        SaveDataPerform();
        PushPerform();
    }

    // Counted from `start`, like the moments in the tests.
    UnixTime foodPeriodEnd(DayPart part = DayPart::Day) const {
        return timeManager->timer.periodEnd[part][Need::Food] - start;
    }

    // A buff is spread over three fields, and all of them have to be cleared when it ends.
    void startGoldBuff(UnixTime length) {
        timeManager->timer.buffEnd[BuffKind::Gold] = start + length;
        timeManager->buffInfo[BuffKind::Gold] = "bench|bench_bidon";
        userData->bonusBuff[BuffKind::Gold] = 50;
    }

    UnixTime start = 0;
};

} // namespace

// The rows build on each other. At 60 nothing is charged, because an end must be past, not just
// reached. At 125 the ends at 60 and 120 are past, so food falls from 40 to 20 and the next end is
// 180. At 700 the ends still move, but food is already 0, so there is nothing to save.
TEST_F(NeedTimersTest, EveryPeriodThatHasEndedIsCharged) {
    const struct {
        UnixTime moment;
        double food;
        UnixTime periodEnd;
        bool saves;
    } checks[] = {{0, 50, 0, false},    {1, 40, 60, true},   {60, 40, 60, false},
                  {125, 20, 180, true}, {600, 0, 600, true}, {700, 0, 720, false}};
    for (const auto& check : checks) {
        SCOPED_TRACE(check.moment);
        CheckTimers(start + check.moment);
        EXPECT_EQ(GetNeed(Need::Food), check.food);
        EXPECT_EQ(foodPeriodEnd(), check.periodEnd);
        EXPECT_EQ(userData->saveThrottle.isPending(), check.saves);
        // Cleared so that the next row sees its own request.
        userData->saveThrottle.clear();
    }
}

TEST_F(NeedTimersTest, TheCheckRepeatsByItselfAndRunsOnReturnFromTheBackground) {
    game.wait(6);
    EXPECT_EQ(GetNeed(Need::Food), 40);
    game.away(120);
    // 126 seconds after `start`, the ends at 60 and 120 have passed: two charges of 10.
    EXPECT_EQ(GetNeed(Need::Food), 20);
}

TEST_F(NeedTimersTest, AnAbsenceOfAnyLengthIsCaughtUpAtOnce) {
    // Period by period, this would not end.
    constexpr UnixTime Aeon = 6'000'000'000'000;
    CheckTimers(start + Aeon);
    EXPECT_EQ(GetNeed(Need::Food), 0);
    // The span is a whole number of minutes, so the last end falls exactly on the moment of the
    // check and isn't charged yet.
    EXPECT_EQ(foodPeriodEnd(), Aeon);
}

TEST_F(NeedTimersTest, AKidsTimersKeepPaceButOnlyHisBlockedNeedsChange) {
    userData->playerState = AgeStage::Kid;
    SetNeed(Need::Gym, 5);
    CheckTimers(start + 125);
    EXPECT_EQ(GetNeed(Need::Food), 50);
    EXPECT_EQ(foodPeriodEnd(), 180);
    // Gym is blocked for a kid, and the check fills it from 5 to 100.
    EXPECT_EQ(GetNeed(Need::Gym), 100);
}

TEST_F(NeedTimersTest, AClockSetBackChargesTheSpanAgainAndEndsBuffs) {
    startGoldBuff(600);
    timeManager->timer.last_timecheck = start;
    game.away(-120);
    // Going back 120 seconds costs two periods, 50 - 20, just as going forward would.
    EXPECT_EQ(GetNeed(Need::Food), 30);
    // The buff had 600 seconds to run and is ended all the same.
    EXPECT_EQ(userData->bonusBuff[BuffKind::Gold], 0);
    EXPECT_TRUE(game.logged("Time penalty."));
    EXPECT_TRUE(userData->saveThrottle.isPending());
}

TEST_F(NeedTimersTest, ABuffLastsThroughItsLastSecond) {
    startGoldBuff(30);
    CheckTimers(start + 30);
    EXPECT_EQ(userData->bonusBuff[BuffKind::Gold], 50);
    CheckTimers(start + 31);
    EXPECT_EQ(userData->bonusBuff[BuffKind::Gold], 0);
    EXPECT_EQ(timeManager->buffInfo[BuffKind::Gold], "");
    EXPECT_FALSE(timeManager->timer.buffEnd[BuffKind::Gold]);
}

TEST_F(NeedTimersTest, ThePeriodInProgressCarriesOverIntoSleepAndBack) {
    timeManager->config[DayPart::Night][Need::Food] = {100, -1};
    CheckTimers(start + 1);
    userData->isSleepMode = true;
    TimeSwitchSleep(true);
    CheckTimers(start + 161);
    // The day's period was to end at 60, and the night takes that end over. By 161 the ends at 60
    // and 160 are past, so food drops from 40 by two night charges of 1. The next end, 260, goes
    // back to the day.
    EXPECT_EQ(GetNeed(Need::Food), 38);
    TimeSwitchSleep(false);
    EXPECT_EQ(foodPeriodEnd(DayPart::Day), 260);
}

TEST_F(NeedTimersTest, WritingANeedClampsItAndAsksForANewPlan) {
    AddNeed(Need::Gym, 0);
    SetNeed(Need::Count, 10);
    EXPECT_EQ(GetNeed(Need::Count), -1);
    // Adding 0 and writing to `Count`, which is no need, change nothing and ask for nothing.
    EXPECT_FALSE(userData->pushThrottle.isPending());

    SetNeed(Need::Food, 150);
    EXPECT_EQ(GetNeed(Need::Food), 100);
    EXPECT_TRUE(userData->pushThrottle.isPending());
    userData->needsMax[Need::Energy] = 200;
    AddNeed(Need::Energy, -50);
    // The lowest need is kept as a percentage of its own maximum: energy at 50 of 200 gives 25.
    EXPECT_EQ(userData->needsMin, 25);
}

TEST(ShippedRates, NeedsDrainOverHoursAndANightRefillsEnergyWithoutStarvingHim) {
    Game game;
    game.startAsAdult();
    game.restart(5 * SecondsPerHour);
    EXPECT_NEAR(GetNeed(Need::Food), 60, 2);
    for (Need need : AllNeeds) {
        EXPECT_GT(GetNeed(need), 50);
        EXPECT_LT(GetNeed(need), 90);
    }

    SetNeed(Need::Energy, 0);
    userData->isSleepMode = true;
    TimeSwitchSleep(true);
    // Saved first, because the restart goes on from the saved profile.
    SaveData();
    game.restart(8 * SecondsPerHour);
    EXPECT_EQ(GetNeed(Need::Energy), 100);
    // Food is near 60 at bedtime, so eight hours of sleep may cost about 20 at most.
    EXPECT_GT(GetNeed(Need::Food), 40);
}
