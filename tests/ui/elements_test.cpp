/*
 * Opens shipped panels by layout name, taps their elements by identity and checks what changed in
 * the saved data, the sound, the current room or the next panel. Each test sets the state that an
 * element depends on, such as a need, the sleep mode or the last score, before it opens the panel.
 * The waits between a tap and its check let fades, room slides and saving run their course.
 */
#include "core/mini_data.h"
#include "core/needs.h"
#include "core/sound.h"
#include "core/texts.h"
#include "harness/fakes.h"
#include "support/panels.h"
#include "ui/button_ui.h"
#include "ui/header_ui.h"

namespace tobrik {
namespace {

class ElementsTest : public GameTest {
protected:
    int clicks() { return game.fakes().mixer.timesPlayed(ClickSound); }
};

TEST_F(ElementsTest, TheSwitchesTakeEffectAtOnceAndAreSaved) {
    game.startAsAdult();
    openPanel(game, "lo_settings");
    // The click follows the new setting: the tap that turns the sound off is silent, and the one
    // that turns it on again is heard.
    const int before = clicks();
    game.tap(element("BtnUISound"));
    EXPECT_EQ(clicks(), before);
    game.tap(element("BtnUISound"));
    EXPECT_EQ(clicks(), before + 1);

    // The theme is playing at the start, so three taps stop it, start it and stop it again, which
    // leaves the music off for the check after the restart.
    for (bool playing : {false, true, false}) {
        game.tap(element("BtnUIMusic"));
        EXPECT_EQ(audio().isPlaying(MainTheme), playing);
    }
    game.tap(element("BtnUINotifications"));

    // The wait comes before the kill, so that the settings found after the restart have to come
    // from the save.
    game.wait(3);
    game.kill();
    game.goHome();
    EXPECT_TRUE(userData->soundEnabled);
    EXPECT_FALSE(userData->musicEnabled);
    EXPECT_FALSE(userData->notificationsEnabled);
}

TEST(PageButtonsTest, OpenThePlatformsPagesAndNothingWithoutAnAddress) {
    for (const auto& [device, store] : {std::pair(engine::DeviceKind::Android, "a"), {engine::DeviceKind::IOS, "i"}}) {
        Game game({.device = device});
        // The social page has an empty address on purpose. Its button then logs a line and opens
        // nothing, which leaves two addresses for three taps: the privacy page and the store of
        // the device.
        game.writeData("cfg_services.ini", "[pages]\nprivacy=p\nsocial=\nstore_android=a\nstore_ios=i");
        game.startAsAdult();
        openPanel(game, "lo_settings");
        for (const char* id : {"BtnUIPrivacyPolicy", "BtnUIFacebook", "BtnUIOurGames"})
            game.tap(element(id));

        EXPECT_EQ(game.fakes().sharing.addresses, (std::vector<std::string>{"p", store}));
        EXPECT_TRUE(game.logged("no address is set for social"));
        EXPECT_EQ(findElement("BtnUIGooglePlay") != nullptr, device == engine::DeviceKind::Android);
    }
}

TEST_F(ElementsTest, EachGamesPanelOffersThreeGamesToANewAdultAndAllByLevelFifteen) {
    game.startAsAdult();
    for (const char* layout : {"lo_grid_gym", "lo_grid_toilet"}) {
        GridController& panel = openPanel(game, layout);
        int open = 0;
        for (const ButtonUI& tile : all<ButtonUI>()) {
            // Adds one for each tile that the new adult's level already opens.
            open += tile.requirement <= gameData->lvlState2;
            EXPECT_LE(tile.requirement, 15);
        }
        EXPECT_EQ(count<ButtonUI>(), 9);
        EXPECT_GE(open, 3);
        panel.closeNow();
    }
}

TEST_F(ElementsTest, ALockedTileNamesItsLevelAndIgnoresPresses) {
    game.startAsAdult();
    openPanel(game, "lo_grid_toilet");
    // The level stands in place of the game's name, so the name must not be found anywhere on the
    // panel.
    EXPECT_TRUE(game.shows("Level 15"));
    EXPECT_FALSE(game.shows(GetText("game-grids#Toilet_Snowfight_name")));
    game.tap(element("Toilet_Snowfight"));
    EXPECT_FALSE(game.logged("OnClick"));
}

TEST_F(ElementsTest, AHungryHeroIsRefusedTheGymAndSentToTheKitchen) {
    game.startAsAdult();
    // Only food is emptied, so the panel that takes the gym's place has to speak of food and leave
    // out energy and the button to the bed. The game's tag stays empty because nothing was
    // launched.
    SetNeed(Need::Food, 0);
    openPanel(game, "lo_grid_gym");
    game.tap(element("Gym_Run"));
    settlePanels(game);

    ASSERT_EQ(panelName(), "lo_low_stats");
    EXPECT_EQ(miniData->gameTag, "");
    EXPECT_TRUE(game.shows(GetText("low-stats#food")));
    EXPECT_FALSE(game.shows(GetText("low-stats#energy")));
    EXPECT_FALSE(findElement("BtnUIGoSleep"));

    game.tap(element("BtnUIGoEat"));
    game.wait(1);
    EXPECT_EQ(panelName(), "none");
}

TEST_F(ElementsTest, TheShortcutsSlideToTheirRoomsUnlessHeSleeps) {
    game.startAsAdult();
    openPanel(game, "lo_low_toilet");
    userData->isSleepMode = true;
    // A refused shortcut makes no click and starts no fade, so the count has to stand still over
    // both taps.
    const int before = clicks();
    game.tap(element("BtnUIGoSleep"));
    game.tap(element("BtnUIEnergy"));
    EXPECT_EQ(clicks(), before);
    EXPECT_FALSE(IsPanelFading());

    userData->isSleepMode = false;
    game.tap(element("BtnUIGoSleep"));
    game.wait(2);
    EXPECT_EQ(userData->roomActive, Need::Energy);

    openPanel(game, "lo_low_toilet");
    // This shortcut goes further than the room: it also opens a panel there, already turned to one
    // of its pages.
    game.tap(element("BtnUIEnergy"));
    game.wait(2);
    EXPECT_EQ(userData->roomActive, Need::Respect);
    ASSERT_TRUE(OpenPanel());
    EXPECT_EQ(OpenPanel()->page, "page_alko2");
}

TEST_F(ElementsTest, AKidIsNotSentToTheBench) {
    game.startAsKid();
    openPanel(game, "lo_low_toilet");
    EXPECT_FALSE(findElement("BtnUIEnergy"));
    EXPECT_FALSE(game.shows(GetText("low-stats#energy_bench")));
}

TEST_F(ElementsTest, TheEndPanelShowsABestOnlyIfThereIsOne) {
    game.startAsAdult();
    // With a best of 0 the header isn't created at all, which the check below reads as an empty
    // text. A best of 5 shows the usual caption, or the record's caption if the run set it.
    const struct {
        int best;
        bool isRecord;
        std::string text;
    } cases[] = {{0, false, ""}, {5, false, GetText("mini-end#ScoreBest")}, {5, true, GetText("mini-end#NewRecord")}};

    for (const auto& [best, isRecord, text] : cases) {
        miniData->scoreBest = best;
        miniData->isNewRecord = isRecord;
        GridController& panel = openPanel(game, "lo_mini_end");
        const auto* header = dynamic_cast<HeaderUI*>(findElement("MiniBest"));
        EXPECT_EQ(header ? header->strTxt[HeaderUI::Centre] : "", text);
        panel.closeNow();
    }
}

TEST_F(ElementsTest, TheEndPanelReplaysUnlessLockedAndReturnsHome) {
    game.startAsAdult();
    // Brings back the moment after a run, whatever the last tap left behind. The tag is cleared
    // for the switch of rooms and set again once a step has passed, and only then does the end
    // panel open.
    const auto endRun = [this] {
        miniData->gameTag.clear();
        RoomSwitch(rm_Character);
        game.step();
        miniData->gameTag = "Gym_Run";
        miniData->isPause = true;
        openPanel(game, "lo_mini_end");
    };

    endRun();
    game.tap(element("BtnUIMiniReplay"));
    EXPECT_EQ(game.room(), "rm_Loading");
    EXPECT_EQ(miniData->gameTag, "Gym_Run");

    endRun();
    // The lock is put on the button after the panel has opened. The tap then leaves the room as it
    // was, while the return button still works and clears the tag.
    dynamic_cast<ButtonUI&>(element("BtnUIMiniReplay")).lockReplay();
    game.tap(element("BtnUIMiniReplay"));
    EXPECT_EQ(game.room(), "rm_Character");
    game.tap(element("BtnUIMiniReturn"));
    EXPECT_EQ(game.room(), "rm_Game");
    EXPECT_EQ(miniData->gameTag, "");
}

} // namespace
} // namespace tobrik
