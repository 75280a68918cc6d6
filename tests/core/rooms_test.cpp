/*
 * The game is driven by keys, taps and time, and the tests look at which room it ends up in.
 * Start-up tests follow the path from the splash to the home room and what is set on the way. The
 * others add two plain rooms to the game's own, enter them by a direct switch or through a loading
 * card, and try the ways to leave, interrupt or cancel.
 */
#include "app/rooms.h"
#include "core/loading_room.h"
#include "core/log.h"
#include "core/mini_data.h"
#include "core/room_controller.h"
#include "core/room_fades.h"
#include "core/sound.h"
#include "core/texts.h"
#include "harness/fakes.h"
#include "support/game.h"

using namespace tobrik;

namespace {

// The extra rooms hold nothing but a controller, so just the shared room behaviour acts in them.
std::vector<engine::Room> withPlainRooms() {
    auto rooms = Rooms();
    for (const char* name : {"rm_A", "rm_B"})
        rooms.push_back({name, [] { create<RoomController>(); }});
    return rooms;
}

class RoomsTest : public testing::Test {
protected:
    void SetUp() override { game.startAsAdult(); }

    // A second is enough for the switch and its fades to finish before the test goes on.
    void enter(std::string_view room) {
        RoomSwitch(*engine::findRoom(room));
        game.wait(1);
    }

    void showGameCard() {
        miniData->gameTag = "Gym_Run";
        SwitchThroughLoading(*engine::findRoom("rm_A"), LoadingCardKind::Gym);
        game.step();
    }

    // Finds the tip by trying each tip text of the loaded language against the screen; null when
    // none shows.
    std::optional<std::string> shownTip() const {
        for (const auto& [key, text] : gameData->text)
            if (key.starts_with("mini-load-message#msg_") && game.shows(text))
                return text;
        return std::nullopt;
    }

    Game game{{.rooms = withPlainRooms()}};
};

} // namespace

TEST(StartUp, AFirstStartGoesThroughTheSplashAndTheIntroCardToANewBabyAtHome) {
    Game game;
    game.wait(1.8);
    // The splash gives way between 1.8 and 2 seconds.
    EXPECT_EQ(game.room(), "rm_SplashScreen");
    game.wait(0.2);
    EXPECT_EQ(game.room(), "rm_Loading");
    EXPECT_TRUE(game.shows(GetText("intro-message#actload")));
    EXPECT_EQ(game.missing(), std::vector<std::string>{});

    game.tapKey(Key::Back);
    // The intro card can't be left with the back key: no leaving fade starts.
    EXPECT_FALSE(exists<RoomLeaveAnim>());
    game.goHome();
    // -1 shows that no save was found, and the new profile then gets the current version.
    EXPECT_EQ(gameData->loaded_version, -1);
    EXPECT_EQ(userData->version, gameData->version);
    EXPECT_EQ(userData->ageAdvReq, (AgeTasks{2, 0}));
}

TEST(StartUp, RestartingLeavesNothingOfTheLastRun) {
    Game game;
    game.startAsAdult();
    // Two values that live outside the rooms are changed, to see that a restart resets them.
    isDebugMode = true;
    miniData->gameTag = "Gym_Run";
    engine::restartGame();
    game.step();
    EXPECT_FALSE(isDebugMode);
    EXPECT_EQ(miniData->gameTag, "");
    EXPECT_EQ(count<GameData>(), 1);
}

TEST(StartUp, ChristmasLastsFromTheSixthOfDecemberThroughJanuary) {
    // The days on both sides of each boundary.
    const std::tuple<int, int, bool> days[] = {{1, 31, true}, {2, 1, false}, {12, 5, false}, {12, 6, true}};
    for (const auto& [month, day, festive] : days) {
        Game game({.clock = engine::toUnixTime({2027, month, day})});
        game.step(0);
        EXPECT_EQ(gameData->gameRoomXmassContent, festive) << day << "." << month;
    }
}

TEST(StartUp, ATallDisplayGetsATallViewAndElementsKeepToTheirEdges) {
    Game game({.device = engine::DeviceKind::Android, .displaySize = {1080, 2400}});
    game.step(0);
    // 1080 by 2400 shrinks by 1.5 to a width of 720, which makes the view 1600 high.
    EXPECT_EQ(viewSize(), Vec2(720, 1600));
    // The view is 320 higher than the 1280 of the layout. From 1180, the bottom anchor adds all
    // 320 and the middle one half of it. Scaling multiplies instead: 1180 * 1600 / 1280 = 1475.
    // Without an anchor y stays as it was.
    const std::tuple<std::optional<VAlign>, bool, double> anchors[] = {
        {VAlign::Bottom, false, 1500}, {VAlign::Middle, false, 1340}, {VAlign::Top, true, 1475}, {{}, true, 1180}};
    for (const auto& [anchor, scaled, y] : anchors) {
        Instance& element = create<Instance>({670, 1180});
        ResolutionPosFix(element, HAlign::Right, anchor, scaled);
        EXPECT_EQ(element.position(), Vec2(670, y));
    }
}

TEST_F(RoomsTest, TheBackKeyFadesToThePreviousRoomAndThenHome) {
    enter("rm_A");
    enter("rm_B");
    // Entering the same room again must not add a step to the way back.
    enter("rm_B");
    for (const char* expected : {"rm_A", "rm_Game"}) {
        game.tapKey(Key::Back);
        game.wait(0.3);
        // A second press during the fade must not start another one.
        game.tapKey(Key::Back);
        ASSERT_EQ(count<RoomLeaveAnim>(), 1);
        // The room changes only after the fade covers it completely.
        EXPECT_GE(first<RoomLeaveAnim>()->alpha, 1);
        game.wait(0.1);
        EXPECT_EQ(game.room(), expected);
    }
}

TEST_F(RoomsTest, NeitherBackOverAPanelNorAnUnknownRoomLeaves) {
    enter("rm_A");
    gameData->isGridVisible = true;
    game.tapKey(Key::Back);
    RoomSwitch(999);
    game.wait(1);
    EXPECT_EQ(game.room(), "rm_A");
}

TEST_F(RoomsTest, TheBackKeyOrAReturnFromTheBackgroundEndsARunAndStaysInItsRoom) {
    const std::function<void()> interruptions[] = {[&] { game.tapKey(Key::Back); }, [&] { game.away(5); }};
    for (const auto& interrupt : interruptions) {
        miniData->gameTag = "Gym_Run";
        enter("rm_A");
        // Also shows that the pause of the previous round is gone.
        ASSERT_TRUE(miniData->isRunning());
        interrupt();
        game.wait(1);
        EXPECT_TRUE(miniData->isPause);
        EXPECT_EQ(game.room(), "rm_A");
    }
}

TEST_F(RoomsTest, AGameCardShowsTwoTipsThenWaitsForATap) {
    showGameCard();
    EXPECT_TRUE(audio().isPlaying(MainTheme));
    // Kept now and checked at the end, when the second tip has been seen too.
    const auto firstTip = shownTip();
    // A tap while the card is still loading must not leave it.
    game.tap({360, 640});
    game.step(40);
    EXPECT_TRUE(shownTip());
    EXPECT_NE(shownTip(), firstTip);
    // Loading finishes on one exact step: after these 13 it is still going on, and the next one
    // completes it.
    game.step(13);
    EXPECT_FALSE(first<LoadingRoomController>()->loaded);
    game.step();
    EXPECT_TRUE(first<LoadingRoomController>()->loaded);

    game.wait(3);
    EXPECT_TRUE(firstTip);
    // Once loaded, the card replaces the tips with the request to tap.
    EXPECT_FALSE(shownTip());
    ASSERT_TRUE(game.shows(GetText("mini-load-message#endload")));

    const int clicks = game.fakes().mixer.timesPlayed(ClickSound);
    game.tap({360, 640});
    game.tap({360, 640});
    // Of two taps in a row, one counts, so the run can't be started twice.
    EXPECT_EQ(game.fakes().mixer.timesPlayed(ClickSound), clicks + 1);
    ASSERT_TRUE(game.runUntilRoom("rm_A", 0.5));
    EXPECT_TRUE(miniData->isRunning());
    EXPECT_FALSE(audio().isPlaying(MainTheme));
}

TEST_F(RoomsTest, TheBackKeyOnAGameCardCancelsTheRun) {
    showGameCard();
    game.wait(2);
    game.tapKey(Key::Back);
    // After the back key this tap comes too late to start the run.
    game.tap({360, 640});
    ASSERT_TRUE(game.runUntilRoom("rm_Game", 0.3));
    // An empty tag means that no game is chosen any more.
    EXPECT_EQ(miniData->gameTag, "");
}
