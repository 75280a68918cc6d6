/*
 * Opens the help overlay in different rooms and states and checks which labels it shows, where
 * they stand and when it may open or close. HelpOverlayGetView turns the present state into the
 * name of a view, HelpOverlayGetTags gives the tags of a named view, and the overlay's labels are
 * read for their titles and places. The last test draws the mask of holes and samples single
 * points of it. Fades take part of a second, so nearly every opening or closing is followed by a
 * wait.
 */
#include "core/needs.h"
#include "core/room_fades.h"
#include "engine/graphics.h"
#include "engine/image.h"
#include "hero/level_status.h"
#include "hero/stats_panel.h"
#include "home/flat/btn_room_action.h"
#include "home/flat/btn_wardrobe.h"
#include "home/home_test.h"
#include "home/items/inv_grid.h"
#include "home/progress/label_character.h"
#include "home/tutorial/btn_skip_tutorial.h"
#include "ui/btn_help.h"
#include "ui/help_overlay.h"

namespace tobrik {

class Help : public HomeTest {
protected:
    HelpOverlay* overlay() { return first<HelpOverlay>(); }

    /// Taps "?" and waits out the fade-in.
    void open() {
        tap<BtnHelp>();
        ASSERT_TRUE(overlay());
        // The overlay is looked up afresh on every frame, so the condition simply fails if it has
        // gone.
        ASSERT_TRUE(game.runUntil([this] { return overlay() && overlay()->isShown(); }, 1));
    }

    // In the order in which the overlay keeps its labels, which the tests compare too. An overlay
    // has to be open.
    std::vector<std::string> titles() {
        std::vector<std::string> names;
        for (const HelpLabel& label : overlay()->labels)
            names.push_back(label.title);
        return names;
    }

    // Empty if no label has this title. The position is a copy and outlives the overlay, which has
    // to be open during the call.
    std::optional<Vec2> placeOf(std::string_view title) {
        for (const HelpLabel& label : overlay()->labels)
            if (label.title == title)
                return label.position;
        return std::nullopt;
    }
};

TEST_F(Help, ItNamesTheControlsOfTheRoomAndTheFirstTouchAfterItsFadeGoesNoFurther) {
    game.startAsAdult(12);
    // Not through open(), because that waits for the fade-in, and the first touch has to fall
    // within it.
    game.tap(the<BtnHelp>());
    game.step();
    ASSERT_TRUE(overlay());
    EXPECT_TRUE(gameData->isGridVisible);
    EXPECT_TRUE(game.logged("HelpOverlayGetView: 'adult_room0'"));
    EXPECT_EQ(titles(), (std::vector<std::string>{"How to play", "Wardrobe", "Photo", "Coins", "Level", "Fridge"}))
        << "the games from our studio have no control here, and so no label";

    game.tap(the<BtnWardrobe>());
    ASSERT_TRUE(overlay()) << "a touch while it fades in is ignored";
    game.wait(0.5);
    ASSERT_TRUE(overlay() && overlay()->isShown());
    // The same tap once more, now that the overlay is fully shown. It closes the help, and the
    // further wait below gives the wardrobe time to open if the touch had reached it.
    game.tap(the<BtnWardrobe>());
    game.wait(0.6);
    EXPECT_FALSE(overlay());
    EXPECT_FALSE(gameData->isGridVisible);
    game.wait(0.5);
    EXPECT_EQ(currentRoom(), rm_Game) << "the touch that closed it opened nothing";

    open();
    game.tapKey(Key::Back);
    game.wait(0.6);
    EXPECT_FALSE(overlay());
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

TEST_F(Help, TheViewFollowsTheAgeTheRoomTheSleepAndWhatIsOpen) {
    game.startAsKid();
    EXPECT_EQ(HelpOverlayGetView(), "kid_room0");
    goTo(Need::Energy);
    EXPECT_EQ(HelpOverlayGetView(), "kid_room1");

    game.startAsAdult();
    // Puts something in the fridge before the room's button opens it.
    AddConsumable(InventoryType::Fridge, "fridge_czipsy", 1);
    tap<BtnRoomAction>();
    ASSERT_TRUE(IsInventoryOpen());
    EXPECT_EQ(HelpOverlayGetView(), "adult_room0_grid");
    // Help now lies over the open inventory, so a single back key has two things it could close.
    open();
    game.tapKey(Key::Back);
    game.wait(0.6);
    EXPECT_FALSE(overlay());
    EXPECT_TRUE(IsInventoryOpen()) << "the back key closed only the help";
    CloseInventoryGrid();
    game.wait(0.5);
    goTo(Need::Energy);
    toggleSleep();
    game.wait(3);
    EXPECT_EQ(HelpOverlayGetView(), "adult_sleep");

    // The last tag of the sleeping view depends on his energy: at its maximum it is the general
    // information, and at 10 the timer.
    SetNeed(Need::Energy, userData->needsMax[Need::Energy]);
    EXPECT_EQ(HelpOverlayGetTags("adult_sleep")->back(), "sleepinfo");
    SetNeed(Need::Energy, 10);
    EXPECT_EQ(HelpOverlayGetTags("adult_sleep")->back(), "sleep_timer");
    // A view is looked up by name alone, so it needn't be the present one. An adult room without
    // labels of its own falls back on five common ones, while a kid's room that isn't known gives
    // nothing.
    EXPECT_EQ(HelpOverlayGetTags("adult_room2_grid")->size(), 5u) << "any other adult room has the common labels";
    EXPECT_FALSE(HelpOverlayGetTags("kid_room4"));
}

TEST_F(Help, ItWaitsForTheSleepFadeAndForTheStatsDrawer) {
    game.startAsAdult();
    goTo(Need::Energy);
    // In this room the button puts him to sleep, and the tap on help comes before that fade has
    // ended.
    tap<BtnRoomAction>();
    tap<BtnHelp>();
    EXPECT_FALSE(overlay()) << "while he falls asleep";
    game.wait(4);
    tap<BtnHelp>();
    EXPECT_TRUE(overlay());
    game.wait(0.6);
    game.tapKey(Key::Back);
    game.wait(0.6);

    tap<LabelCharacter>();
    ASSERT_TRUE(game.runUntilRoom("rm_Character"));
    game.wait(0.5);
    // Pulls out the drawer with the stats, which stays out while help is tapped.
    game.tap(the<LevelStatusArrow>());
    game.wait(0.6);
    tap<BtnHelp>();
    EXPECT_FALSE(overlay()) << "while the drawer is out";
}

TEST_F(Help, TheCharacterScreenTellsOfTheGameServiceAndMovesTheCoinsLabel) {
    game.startAsAdult();
    open();
    // Kept by value, since the overlay it is read from closes before the two places are compared.
    const Vec2 atHome = *placeOf("Coins");
    game.tapKey(Key::Back);
    game.wait(0.6);

    tap<LabelCharacter>();
    ASSERT_TRUE(game.runUntilRoom("rm_Character"));
    game.wait(0.5);
    open();
    EXPECT_TRUE(game.logged("HelpOverlayGetView: 'adult_character'"));
    EXPECT_NE(*placeOf("Coins"), atHome);
    // The level bar stretches under the coins, so its label and that of the stats stand below it.
    const Rect bar = the<LevelStatus>().bounds();
    for (const char* title : {"Coins", "Stats"})
        EXPECT_GT(placeOf(title)->y, bar.centre().y + bar.height() / 4) << title;
    EXPECT_EQ(HelpOverlayGetTags("adult_character")->back(), "char_gps_off");
    // The tags are worked out at each call, so the login shows without opening the overlay again.
    gameData->gpsLogin = true;
    EXPECT_EQ(HelpOverlayGetTags("adult_character")->back(), "char_gps_on");
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

TEST_F(Help, TheWardrobeShowsItsTabsAndItsRowOfClothes) {
    game.startAsAdult(12);
    tap<BtnWardrobe>();
    // The room changes before its entrance has finished, so both are waited for.
    ASSERT_TRUE(game.runUntil([] { return currentRoom() == rm_Wardrobe && !exists<RoomEnterAnim>(); }));
    open();
    EXPECT_TRUE(game.logged("HelpOverlayGetView: 'adult_wardrobe'"));
    EXPECT_EQ(titles(), (std::vector<std::string>{"How to play", "Clothes", "Looking good", "Kinds", "Coins"}))
        << "there is no camera in the wardrobe";
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

TEST(HelpHoles, BlockedControlsStayDarkWhileTheTutorialAndTheRoomButtonShowThrough) {
    Game game({.screenshots = true});
    // Draws the whole mask anew at each call, so it shows the state of that moment. A point lies
    // in a hole if its alpha is above zero. The shift moves the point away from the control's
    // centre, which another hole may cover.
    const auto holeAt = [](const Instance& control, Vec2 shift = {}) {
        const engine::Image mask = engine::graphics().rasterise(viewRect(), DrawHelpHoles);
        const Vec2 point = control.bounds().centre() + shift;
        return mask.row(static_cast<int>(point.y))[static_cast<int>(point.x)].alpha > 0;
    };
    game.startAsKid();
    EXPECT_TRUE(holeAt(*first<BtnRoomAction>()));
    EXPECT_TRUE(holeAt(*first<BtnSkipTutorial>()));
    EXPECT_FALSE(holeAt(*first<LabelCharacter>())) << "the level pane is explained to the adult alone";

    game.startAsAdult();
    EXPECT_TRUE(holeAt(*first<LabelCharacter>()));
    BtnWardrobe& wardrobe = *first<BtnWardrobe>();
    EXPECT_TRUE(holeAt(wardrobe));
    // The same button had its hole a moment ago. Blocking it for the adult alone, and refreshing
    // it, is enough to lose the hole.
    gameData->blockMap[Block::W_CLOTHES][AgeStage::Adult] = true;
    wardrobe.refreshBlock();
    EXPECT_FALSE(holeAt(wardrobe));

    game.tap(*first<LabelCharacter>());
    ASSERT_TRUE(game.runUntilRoom("rm_Character"));
    game.wait(0.5);
    // Its tip, below the bar's own hole.
    const Vec2 tip = {0, 20};
    EXPECT_TRUE(holeAt(*first<LevelStatusArrow>(), tip));
    // The same point is sampled again once the drawer has slid out.
    game.tap(*first<LevelStatusArrow>());
    game.wait(0.6);
    EXPECT_FALSE(holeAt(*first<LevelStatusArrow>(), tip)) << "the open drawer covers it";
}

} // namespace tobrik
