/*
 * Drives achievement counting, saving and reporting through the public service calls and reads the
 * results from userData and from a fake game service. Progress is counted whether or not a login
 * exists; gameData->gpsLogin decides whether it is also sent. The fake keeps two maps by service
 * id: percents, which takes iOS progress and finished Android achievements, and steps, which takes
 * unfinished Android progress as a total. Tests that restart the game save first, so they also
 * show what survives in the profile.
 */
#include "core/dates.h"
#include "core/save.h"
#include "harness/fakes.h"
#include "services/achievements.h"
#include "services/game_service.h"
#include "services/service_settings.h"
#include "services/services.h"
#include "support/game.h"

#include <set>

namespace tobrik {
namespace {

using engine::DeviceKind;

// Looks up the id under which the fake service files a tag's reports. An unknown tag makes at()
// throw instead of quietly adding an empty entry.
std::string Id(const std::string& tag) {
    return gameData->achievs.at(tag).hash;
}

using Achievements = GameTest;

TEST_F(Achievements, EveryShippedTagHasATargetANameAndAnIdOfItsOwn) {
    game.step(0);
    std::set<std::string> ids, groups;
    for (const auto& [tag, achievement] : gameData->achievs) {
        EXPECT_TRUE(achievement.target > 0 && achievement.name != "" && achievement.desc != "") << tag;
        EXPECT_NE(achievement.hash, "") << tag;
        ids.insert(achievement.hash);
        groups.insert(achievement.group);
    }
    // A set drops repeats, so 103 ids for the 103 imported achievements mean that no two tags
    // share one.
    EXPECT_EQ(ids.size(), 103u);
    EXPECT_EQ(groups.size(), 28u);
    EXPECT_TRUE(game.logged("imported 103 base achievements"));
}

TEST_F(Achievements, AGroupsTagsCompleteInTurnAndAreSaved) {
    game.startAsAdult();
    AchievementsInc("ach_runs", 9);
    // A negative amount must be ignored: the share stays at 9 of 10, or 0.9, where subtracting
    // would give 0.6.
    AchievementsInc("ach_runs", -3);
    EXPECT_DOUBLE_EQ(AchievementsCheck("ach_runs_10"), 0.9);
    AchievementsInc("ach_runs", 3);
    // Read before the clock moves, because the later increment must not overwrite the time at
    // which the first target was reached.
    const UnixTime completed = date_now();
    game.away(100);
    AchievementsInc("ach_runs");
    SaveData();
    game.restart();

    // The increments add up to 9 + 3 + 1 = 13. The tag with target 10 stops at its target, its
    // neighbour in the group goes on to 13, and the gym tag belongs to another group and stays at
    // 0.
    EXPECT_EQ(userData->achievs["ach_runs_10"], (AchievementProgress{true, 10, completed, 0}));
    EXPECT_EQ(userData->achievs["ach_runs_20"], (AchievementProgress{false, 13, 0, 0}));
    EXPECT_EQ(userData->achievs["ach_runs_gym_5"].value, 0);
}

TEST_F(Achievements, TagsThatAnUpdateBringsStartAfreshBesideTheSavedOnes) {
    game.startAsAdult();
    AchievementsInc("ach_drink", 3);
    // Removing two tags from the profile before saving imitates a save made when the game did not
    // have them yet. The drink progress beside them must come through the merge unchanged.
    userData->achievs.erase("ach_runs_10");
    userData->achievs.erase("ach_runs_20");
    SaveDataPerform();
    game.restart();

    EXPECT_TRUE(game.logged("loaded 2 new achievements"));
    EXPECT_EQ(userData->achievs["ach_runs_10"], AchievementProgress{});
    EXPECT_EQ(userData->achievs["ach_drink_5"].value, 3);
    EXPECT_TRUE(userData->achievs["ach_drink_1"].done);
}

TEST_F(Achievements, OddTagListsAndMissingFilesDoNoHarm) {
    // Of the four entries one is empty and one repeats ach_eat_25, which leaves two achievements.
    // With info.ini gone as well, ach_eat_25 still counts, while ach_new stays at its default even
    // after an increment of 5.
    game.writeData("model/achievements/tags.ini", "[tags]\nel_0=ach_eat_25\nel_1=\nel_2=ach_eat_25\nel_3=ach_new\n");
    game.removeData("model/achievements/info.ini");
    game.step(0);
    AchievementsInc("ach_eat");
    AchievementsInc("ach_new", 5);
    EXPECT_TRUE(game.logged("loaded 2 new achievements"));
    EXPECT_EQ(userData->achievs["ach_eat_25"].value, 1);
    EXPECT_EQ(userData->achievs["ach_new"], AchievementProgress{});

    game.removeData("model/achievements/tags.ini");
    game.restart();
    AchievementsInc("ach_eat");
    EXPECT_TRUE(game.logged("InitAchievements - Error. No record tags found in model data."));
}

TEST(GameService, OnIOSALoginAnswerReportsWhatWasCountedOffline) {
    Game game({.device = DeviceKind::IOS});
    harness::FakeGameService& service = game.fakes().gameService;
    service.available = true;
    // An answer that arrives before any login was requested must not log the player in.
    service.answers.push_back({true, "Unasked", "0"});
    game.step();
    AchievementsInc("ach_runs", 12);
    EXPECT_FALSE(gameData->gpsLogin);
    EXPECT_TRUE(service.percents.empty());

    // The call made without a connection must not reach the service, so of the two calls one
    // attempt is counted.
    game.fakes().network.connected = false;
    GameCenterLogin();
    game.fakes().network.connected = true;
    GameCenterLogin();
    EXPECT_EQ(service.loginAttempts, 1);
    service.answers.push_back({true, "Ola", "7"});
    game.step();

    EXPECT_TRUE(gameData->gpsLogin && userData->gpsRegistered);
    EXPECT_EQ(gameData->gpsName, "Ola");
    // The 12 runs counted before the login are sent once it succeeds: 12 of 10 is capped at 100
    // percent, and 12 of 35 is 34.3, reported as 34.
    EXPECT_EQ(service.percents[Id("ach_runs_10")], 100);
    EXPECT_EQ(service.percents[Id("ach_runs_35")], 34);
    EXPECT_TRUE(service.steps.empty());
}

TEST(GameService, OnIOSRoomsKeepAskingForTheLoginThatOpensScoresAndScreens) {
    Game game({.device = DeviceKind::IOS});
    harness::FakeGameService& service = game.fakes().gameService;
    // Runs three times: before the login, while logged in, and after the service has become
    // unavailable. The single score and the single opening of either screen must come from the
    // middle run.
    const auto useService = [] {
        LeaderboardsSend(LeaderboardsData("Toilet_Snowfight"), 42);
        LeaderboardsShow();
        AchievementsShow();
    };
    game.startAsAdult();
    service.available = true;
    game.wait(5);
    useService();
    // The test never calls GameCenterLogin here, so the running room has to repeat the request for
    // gpsLogin to turn true within the limit.
    service.loggedIn = true;
    ASSERT_TRUE(game.runUntil([] { return gameData->gpsLogin; }, 2));
    useService();
    service.available = false;
    useService();

    ASSERT_EQ(service.scores.size(), 1u);
    EXPECT_EQ(service.scores[0].first, ServiceSettings().text("leaderboards", "Toilet_Snowfight"));
    EXPECT_EQ(service.scores[0].second, 42);
    EXPECT_EQ(service.leaderboardsShown, 1);
    EXPECT_EQ(service.achievementsShown, 1);
    EXPECT_EQ(ServiceSettings().keys("leaderboards").size(), 18u);
    EXPECT_EQ(LeaderboardsData("Gym_Knitting"), "");
}

TEST(GameService, OnAndroidStepsAreReportedOnceEach) {
    Game game({.device = DeviceKind::Android});
    harness::FakeGameService& service = game.fakes().gameService;
    service.available = service.loggedIn = true;
    game.startAsAdult();
    AchievementsInc("ach_runs", 12);
    EXPECT_TRUE(service.steps.empty()) << "the game never logs in by itself";

    // Set by hand to stand for a finished login. The next increment then sends the whole total, 12
    // + 1 = 13, and not the 1 that was added.
    gameData->gpsLogin = true;
    AchievementsInc("ach_runs");
    EXPECT_EQ(service.steps[Id("ach_runs_20")], 13);
    EXPECT_TRUE(service.percents.empty());

    // ach_runs_10 was completed while logged out, and the later increment did not send it, so the
    // resync has to catch up.
    AchievementsResync();
    EXPECT_EQ(service.percents[Id("ach_runs_10")], 100);
    // Emptying the map makes a repeated report visible: the second resync must not send the
    // finished achievement again.
    service.percents.clear();
    AchievementsResync();
    EXPECT_TRUE(service.percents.empty());
    EXPECT_EQ(service.steps[Id("ach_runs_20")], 13);
}

TEST(GameService, AnAchievementWithoutAnIdIsKeptBackUntilTheSettingsGiveIt) {
    Game game({.device = DeviceKind::Android});
    harness::FakeGameService& service = game.fakes().gameService;
    service.available = true;
    // ach_runs_20 is given an id but ach_runs_10 is not, so the 12 runs complete an achievement
    // that cannot be sent yet.
    game.writeData("cfg_services.ini", "[achievements]\nach_runs_20=runs20\n");
    game.startAsAdult();
    gameData->gpsLogin = true;
    AchievementsInc("ach_runs", 12);
    EXPECT_TRUE(game.logged("AchievementsData: no service id is set for ach_runs_10"));
    EXPECT_EQ(service.steps, (std::map<std::string, int>{{"runs20", 12}}));
    EXPECT_TRUE(service.percents.empty());
    // The profile must carry the completed achievement over as still unreported, or the resync
    // after the restart would skip it although its id is now known.
    SaveDataPerform();

    game.writeData("cfg_services.ini", "[achievements]\nach_runs_10=runs10\nach_runs_20=runs20\n");
    game.restart();
    gameData->gpsLogin = true;
    AchievementsResync();
    EXPECT_EQ(service.percents, (std::map<std::string, int>{{"runs10", 100}}));
    EXPECT_EQ(service.steps, (std::map<std::string, int>{{"runs20", 12}}));
}

TEST(Analytics, AnEventsIdIsLowerCaseAndShort) {
    // An empty last part still leaves its separator, hence the underscore at the end.
    EXPECT_EQ(SendAnalytics("item", "Eat", ""), "item_eat_");
    // The expected id is 32 characters long, which cuts the last three digits. The first backslash
    // becomes an underscore and the second is kept.
    EXPECT_EQ(SendAnalytics("wb", "buy", "Hats\\red\\0123456789012345678"), "wb_buy_hats_red\\0123456789012345");
}

} // namespace
} // namespace tobrik
