/*
 * Plays short seeded runs of the game through monkey::run and checks the report that each one
 * returns. A parameterised suite takes two seeds, both starts and three devices, twelve cases in
 * all, and wants every run to pass, last its full length and get home. A separate test plays one
 * seed twice and another once, to show that the seed decides what is played.
 */
#include "monkey/monkey.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace {

using engine::DeviceKind;
using monkey::Start;

constexpr std::int64_t BriefRun = 2500;

struct Case {
    std::uint64_t seed;
    Start start;
    DeviceKind device;
};

std::vector<Case> everyCase() {
    std::vector<Case> cases;
    for (std::uint64_t seed : {11, 12})
        for (Start start : {Start::Baby, Start::Adult})
            for (DeviceKind device : {DeviceKind::Desktop, DeviceKind::Android, DeviceKind::IOS})
                cases.push_back({seed, start, device});
    return cases;
}

// The name has to be unique within the suite and made of letters, digits and underscores, as
// GoogleTest demands. Seed 11 with a baby on Android gives Seed11BabyAndroid.
std::string nameOf(const testing::TestParamInfo<Case>& info) {
    const Case& run = info.param;
    // Indexed by the value of DeviceKind, so the order here must stay that of the enum.
    const char* devices[] = {"Desktop", "Android", "IOS"};
    return fmt::format("Seed{}{}{}", run.seed, run.start == Start::Baby ? "Baby" : "Adult",
                       devices[static_cast<int>(run.device)]);
}

class Monkey : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(Monkey, BreaksNothingAndFindsItsWayHome) {
    const monkey::Settings settings = {
        .seed = GetParam().seed, .frames = BriefRun, .start = GetParam().start, .device = GetParam().device};
    const monkey::Report report = monkey::run(settings);
    EXPECT_TRUE(report.passed()) << report.failure << "\nrepeat: " << monkey::repeatCommand(settings) << "\n"
                                 << fmt::format("{}", fmt::join(report.lastActions, "\n")) << "\n"
                                 << fmt::format("{}", fmt::join(report.lastLog, "\n"));
    EXPECT_GE(report.frames, BriefRun);
    EXPECT_GE(report.tripsHome, 1);
    EXPECT_TRUE(report.rooms.contains("rm_Game"));
}

INSTANTIATE_TEST_SUITE_P(Runs, Monkey, testing::ValuesIn(everyCase()), nameOf);

TEST(MonkeyRepeats, TheSameSeedPlaysTheSameRunAndAnotherDoesNot) {
    const auto play = [](std::uint64_t seed) {
        return monkey::run({.seed = seed, .frames = 1500, .start = Start::Adult, .device = DeviceKind::Android});
    };
    const monkey::Report first = play(5);
    const monkey::Report again = play(5);
    const monkey::Report other = play(6);
    EXPECT_EQ(again.lastActions, first.lastActions);
    EXPECT_EQ(again.frames, first.frames);
    EXPECT_NE(other.lastActions, first.lastActions);
}
