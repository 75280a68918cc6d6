/*
 * Drives the debug tools as a player would, by tapping buttons that are found by their action
 * number. The way in leads through the character screen, where the switch has to be pressed before
 * the other buttons work, and then to rm_Debug. The tests read the effects from shared data such
 * as userData and timeManager, and some restart the game to see what was kept.
 */
#include "core/log.h"
#include "core/needs.h"
#include "core/room_fades.h"
#include "core/save.h"
#include "core/time_data.h"
#include "home/debug/btn_debug.h"
#include "home/debug/debug_room.h"
#include "home/home_test.h"
#include "home/progress/label_character.h"

namespace tobrik {

class DebugRoom : public HomeTest {
protected:
    void settle(std::string_view room) {
        // Waiting for the name is not enough, since the entry animation may still be running. A
        // failed ASSERT leaves just this helper, and the test goes on.
        ASSERT_TRUE(
            game.runUntil([room] { return engine::roomName(currentRoom()) == room && !exists<RoomEnterAnim>(); }));
    }

    void press(int action) { tap<BtnDebug>(std::to_string(action)); }

    /// By the switch in the character screen's corner and the button that it shows.
    void enter() {
        tap<LabelCharacter>();
        settle("rm_Character");
        press(BtnDebug::ToggleDebugMode);
        press(1);
        settle("rm_Debug");
    }
};

TEST_F(DebugRoom, AHiddenSwitchInTheCharacterScreenLeadsThereAndTheBackKeyEndsIt) {
    game.startAsAdult();
    tap<LabelCharacter>();
    settle("rm_Character");
    const double margin = timeManager->swipeActionMarginValue;
    // The button is already there and can be tapped while the mode is off, but it must neither
    // change the margin nor show its caption.
    press(2);
    EXPECT_EQ(timeManager->swipeActionMarginValue, margin) << "nothing but the switch works in secret";
    EXPECT_FALSE(game.shows("SWIPE#--"));

    press(BtnDebug::ToggleDebugMode);
    EXPECT_TRUE(isDebugMode);
    EXPECT_TRUE(game.shows("SWIPE#--"));
    press(2);
    EXPECT_DOUBLE_EQ(timeManager->swipeActionMarginValue, margin - 0.05);
    // The margin is held both as a share and as a distance, and one press has to update both: a
    // step of 0.05 shortens the distance by 720 * 0.05 = 36.
    EXPECT_DOUBLE_EQ(timeManager->swipeActionMargin, 720 * (margin - 0.05));

    press(1);
    settle("rm_Debug");
    EXPECT_EQ(count<BtnDebug>(), 54) << "only the actions that have a caption";
    EXPECT_TRUE(game.shows("= RETURN TO GAME ="));
    game.tapKey(Key::Back);
    settle("rm_Character");
    EXPECT_FALSE(isDebugMode);
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

TEST(DebugSwitch, StandsOnlyOnTheDesktop) {
    // The device has to be given when the game is built, so this test makes its own instead of
    // using the fixture.
    Game game({.device = engine::DeviceKind::Android});
    game.startAsAdult();
    game.tap(*first<LabelCharacter>());
    ASSERT_TRUE(game.runUntilRoom("rm_Character"));
    EXPECT_FALSE(first<BtnDebug>([](const BtnDebug& button) { return button.debugAction == 0; }));
    EXPECT_EQ(count<BtnDebug>(), 3);
}

TEST_F(DebugRoom, EditsAreKeptLikePlayAndTheLevelStopsAtTheCap) {
    game.removeData("model/lvl_rewards.ini");
    // He starts at level 12 with 50 coins, so the 100050 below means that exactly 100000 were
    // added.
    game.startAsAdult(12, 50);
    enter();
    press(227);
    press(228);
    press(204);
    EXPECT_EQ(userData->money, 100'050);
    EXPECT_EQ(userData->level, gameData->lvlCap);
    EXPECT_EQ(GetNeed(Need::Respect), 0);
    EXPECT_TRUE(game.shows("money = 100050#age = adult#level = 60/60#exp = 0#nextlvl = " +
                           std::to_string(userData->expPointNeeded)));

    // No save is asked for here: the edits themselves must have been stored, while the debug mode
    // must not be.
    game.restart();
    EXPECT_EQ(userData->money, 100'050);
    EXPECT_EQ(userData->level, gameData->lvlCap);
    EXPECT_FALSE(isDebugMode);
}

TEST_F(DebugRoom, ThreeHoursWoundBackAreChargedAtTheNextCheck) {
    game.startAsAdult();
    enter();
    press(215);
    // Read after press 215, so that the loss measured below comes from the shifted clock alone.
    const double full = GetNeed(Need::Food);
    for (int shift = 0; shift < 3; ++shift)
        press(236);
    press(232);
    EXPECT_TRUE(game.logged("Player OS time settings changed since last playtime. Time penalty."));
    // Food loses 1 % of its maximum every 7.5 minutes while he is awake.
    EXPECT_NEAR(GetNeed(Need::Food), full - 24 * 0.01 * userData->needsMax[Need::Food], 1e-6);
}

TEST_F(DebugRoom, TheWipeStartsAFirstRunWithANewBaby) {
    game.startAsAdult(20, 900);
    enter();
    // Without a save file at this point, its absence after the wipe would prove nothing.
    ASSERT_TRUE(engine::fileExists(SaveFile()));
    press(240);
    EXPECT_FALSE(engine::fileExists(SaveFile()));
    game.startAsBaby();
    EXPECT_EQ(std::tuple(userData->level, userData->money, userData->playerState), std::tuple(1, 0, AgeStage::Baby));
    EXPECT_FALSE(isDebugMode);
    EXPECT_EQ(gameData->loaded_version, -1) << "no save was read";
}

TEST_F(DebugRoom, TheColoursOfTheFontTestGoRoundAndItsSizeCycles) {
    game.startAsAdult();
    enter();
    const DebugRoomController& room = the<DebugRoomController>();
    EXPECT_EQ(room.debugString.substr(0, 6), "1234#5");
    press(256);
    // The colours are numbered from 0 to 18, so a step back from 0 wraps to 18.
    EXPECT_EQ(room.colFront, 18) << "one step back from the first is the last";
    press(262);
    press(262);
    press(262);
    EXPECT_EQ(room.colBg, 0);
    EXPECT_EQ(engine::backdrop().colour, White);

    std::vector<int> sizes;
    for (int step = 0; step < 4; ++step) {
        press(263);
        sizes.push_back(room.fontSize);
    }
    // The size grows by 8 and wraps from 40 to 16, so the fourth press closes the cycle.
    EXPECT_EQ(sizes, (std::vector<int>{24, 32, 40, 16}));
    press(258);
    EXPECT_FALSE(gameData->drawTextOutline);
}

} // namespace tobrik
