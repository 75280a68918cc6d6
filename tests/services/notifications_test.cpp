/*
 * Checks which local notifications are planned for given needs and a given local time, and when a
 * plan is made at all. The fixture fixes how fast food and energy change, and planAt then moves
 * the clock, sets both needs, calls PushPerform and turns the waiting notes into comparable text.
 * Separate tests go through PushQueue, which delays and merges requests, and through the plan made
 * at start-up.
 */
#include "core/dates.h"
#include "core/texts.h"
#include "core/time_data.h"
#include "harness/fakes.h"
#include "services/services.h"
#include "support/game.h"

#include <fmt/core.h>

namespace tobrik {
namespace {

/// By id, as "day of June, local time".
using Plan = std::map<std::string, std::string>;

class Notifications : public testing::Test {
protected:
    // The offset of 5:30 exposes planning by UTC: 22:45 local time is 17:15 UTC, far from the
    // quiet hours.
    static constexpr int IndiaOffset = 5 * 3600 + 1800;

    Notifications() {
        game.startAsAdult();
        // Each pair is a number of seconds and the percent gained or lost in that time. Day rates
        // apply while awake and Night rates while asleep, whatever the hour.
        timeManager->config[DayPart::Day][Need::Food] = {3600, -10};
        timeManager->config[DayPart::Day][Need::Energy] = {60, -1};
        timeManager->config[DayPart::Night][Need::Food] = {3600, -5};
        timeManager->config[DayPart::Night][Need::Energy] = {120, 1};
    }

    /// What is planned at that local time on the 10th, with the needs at those shares.
    Plan planAt(int hour, int minute, double food, double energy) {
        game.away(engine::toUnixTime({2026, 6, 10, hour, minute}, engine::TimeZone::Local) - date_now());
        userData->needs[Need::Food] = food * userData->needsMax[Need::Food];
        userData->needs[Need::Energy] = energy * userData->needsMax[Need::Energy];
        PushPerform();

        Plan plan;
        // Times are appended, so two notes with the same id would run together and fail the
        // comparison instead of hiding one another.
        for (const auto& [number, note] : waiting) {
            const engine::DateTime date = engine::toDateTime(note.time + IndiaOffset);
            plan[note.data] += fmt::format("{} {:02}:{:02}", date.day, date.hour, date.minute);
            EXPECT_EQ(note.title, "Tobrik");
            EXPECT_NE(note.text, "undefined");
        }
        return plan;
    }

    // Must be declared before waiting, which refers into its fakes; members are initialised in
    // order of declaration.
    Game game{{.localOffset = IndiaOffset, .device = engine::DeviceKind::Android}};
    std::map<int, engine::Notification>& waiting = game.fakes().notifications.waiting;
};

TEST_F(Notifications, ThePlanFollowsTheNeedsAndKeepsTheLocalNightQuiet) {
    // Food at 0.5 runs out in 5 hours, at 03:45, and energy at 0.25 in 25 minutes, at 23:10. Both
    // fall between 23:00 and 07:00 and move to 07:00; the bedtime reminder at 23:15 is exempt.
    EXPECT_EQ(planAt(22, 45, 0.5, 0.25), (Plan{{"low_food", "11 07:00"},
                                               {"low_energy", "11 07:00"},
                                               {"off_2d", "12 22:45"},
                                               {"off_1w", "17 22:45"},
                                               {"sleep_remind", "10 23:15"}}));
    EXPECT_EQ(
        planAt(6, 59, 0.05, 0.5),
        (Plan{
            {"low_energy", "10 07:49"}, {"off_2d", "12 07:00"}, {"off_1w", "17 07:00"}, {"sleep_remind", "10 22:00"}}));
    userData->isSleepMode = true;
    // Asleep, food loses 5 percent an hour and lasts 10 hours, while the missing 25 percent of
    // energy takes 25 * 120 seconds, or 50 minutes. No bedtime reminder is planned.
    EXPECT_EQ(
        planAt(12, 0, 0.5, 0.75),
        (Plan{{"low_food", "10 22:00"}, {"full_energy", "10 12:50"}, {"off_2d", "12 12:00"}, {"off_1w", "17 12:00"}}));
    // A need that does not change has no time at which it runs out, so a rate of 0 must give no
    // note. Energy that is already full gives none either.
    timeManager->config[DayPart::Night][Need::Food].percent = 0;
    EXPECT_EQ(planAt(23, 0, 0.5, 1), (Plan{{"off_2d", "13 07:00"}, {"off_1w", "18 07:00"}}));
}

TEST_F(Notifications, BedtimeIsAtTenOrElseSoon) {
    // From 02:00 the reminder waits for 22:00, unless half an hour from now is later: 21:31 gives
    // 22:01, and 01:59 gives 02:29.
    const std::tuple<int, int, const char*> cases[] = {
        {1, 59, "10 02:29"}, {2, 0, "10 22:00"}, {21, 29, "10 22:00"}, {21, 31, "10 22:01"}};
    for (const auto& [hour, minute, reminder] : cases)
        EXPECT_EQ(planAt(hour, minute, 1, 1)["sleep_remind"], reminder);
    for (int variant = 0; variant < 5; ++variant)
        EXPECT_TRUE(FindText(fmt::format("localpush#sleep_remind_{}", variant)));
}

TEST_F(Notifications, RequestsAreMergedButNotPutOffForEver) {
    waiting.clear();
    for (int second = 0; second < 10; ++second) {
        EXPECT_TRUE(waiting.empty());
        PushQueue();
        game.wait(1);
    }
    game.step(2);
    EXPECT_FALSE(waiting.empty());

    // The queued request must still run with notifications turned off, because it has to remove
    // the plan that is already waiting.
    userData->notificationsEnabled = false;
    PushQueue();
    game.wait(2.1);
    EXPECT_TRUE(waiting.empty());
}

TEST(NotificationPlan, IsMadeAtStartUpForAnAdultOnAPhoneOnly) {
    using enum engine::DeviceKind;
    // The second and third cases each change one condition of the first, so being an adult and
    // being on a phone are both shown to be needed.
    for (const auto& [device, isAdult] : {std::pair{IOS, true}, {IOS, false}, {Desktop, true}}) {
        Game game({.device = device});
        isAdult ? game.startAsAdult() : game.startAsKid();
        EXPECT_EQ(game.fakes().notifications.waiting.size(), device == IOS && isAdult ? 5u : 0u);
    }
}

} // namespace
} // namespace tobrik
