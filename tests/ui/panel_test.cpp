/*
 * Follows a panel through its life: fading in, becoming ready for touches, scrolling, closing and
 * handing over to the next one. The layouts are written in the fixture, so lengths and cooldowns
 * are known to the tests. SpawnGrid opens a panel at once, while SpawnGridPage puts its name in
 * gameData->previousGridId, where it waits for the home room and for the open panel to go. Many
 * tests use the sound switch as a witness: soundEnabled changes only if a tap got through to it.
 */
#include "core/mini_data.h"
#include "core/needs.h"
#include "core/room_fades.h"
#include "support/panels.h"
#include "ui/btn_grid_close.h"
#include "ui/new_features.h"

#include <fmt/core.h>

namespace tobrik {
namespace {

/// Two short panels, and a long one: a column of sound switches with a game's tile near its top.
std::string testLayouts() {
    std::string text = R"([default]
layoutName=lo_default
[layout_0]
layoutName=lo_short
controlsCooldown=0.5
mid_0_0=ButtonUI
mid_0_0_id=BtnUISound
[layout_1]
layoutName=lo_sealed
enableBackButton=0
[layout_2]
layoutName=lo_long
top_0_0=HeaderUI
top_0_0_id=TitleCoins
mid_2_0_gametag=Gym_Run
mid_2_0_room=rm_Character
)";
    // These lines continue the section of lo_long, which therefore has to stay last in the text
    // above. Row 2 is the tile, and its tag and room are already set there under the same row
    // number.
    for (int row = 0; row < 12; ++row)
        text += fmt::format("mid_{0}_0=ButtonUI\nmid_{0}_0_id={1}\n", row, row == 2 ? "BtnMiniGameGym" : "BtnUISound");
    return text;
}

class PanelTest : public GameTest {
protected:
    PanelTest() {
        game.writeData("panels/layouts.ini", testLayouts());
        game.startAsAdult();
    }

    // Gives up after 100 steps, so that a panel that never closes fails the comparison instead of
    // hanging the test.
    int framesUntilClosed() {
        int frames = 0;
        for (; OpenPanel() && frames < 100; ++frames)
            game.step();
        return frames;
    }

    /// Drags and comes to a halt before letting go, so that the list doesn't glide.
    void scrollBy(double distance) {
        const Vec2 start = OpenPanel()->swipeGridArea.centre();
        game.press(start);
        game.move(start + Vec2(0, distance));
        game.step();
        game.release();
    }
};

TEST_F(PanelTest, ControlsAreDeafUntilTheFadeAndTheCooldownAreOver) {
    SpawnGrid("lo_short");
    // Half opacity after 3 frames makes the fade 6 frames, or 0.1 s at 60 frames a second. With
    // the layout's cooldown of 0.5 s that is 0.6 s, or 36 frames.
    EXPECT_TRUE(game.logged("Layout: lo_short CD=0.6s (36f)"));
    game.step(3);
    EXPECT_NEAR(OpenPanel()->opacity(), 0.5, 1e-9);
    EXPECT_NEAR(element("BtnUISound").fadeAlpha, 0.5, 1e-9);

    // Eight frames in, the fade is over but the cooldown isn't, so both the tap and the back key
    // are lost.
    game.step(5);
    game.tap(element("BtnUISound"));
    game.tapKey(Key::Back);
    EXPECT_TRUE(userData->soundEnabled);
    EXPECT_FALSE(IsPanelFading());

    settlePanels(game);
    game.tap(element("BtnUISound"));
    EXPECT_FALSE(userData->soundEnabled);
    game.tap(*first<BtnGridClose>());
    settlePanels(game);
    EXPECT_FALSE(gameData->isGridVisible);
    EXPECT_FALSE(findElement("BtnUISound"));
}

TEST_F(PanelTest, TheFadeOutLastsAsConfigured) {
    // At the same 0.11 s a silent close is much shorter than a plain one. A time of zero still
    // needs one step.
    const struct {
        double seconds;
        bool silent;
        int frames;
    } cases[] = {{0.11, false, 10}, {0.11, true, 4}, {0, false, 1}};

    for (const auto& [time, silent, frames] : cases) {
        gameData->panelsFadeOutTime = time;
        openPanel(game, "lo_short");
        ClosePanel(silent);
        EXPECT_EQ(framesUntilClosed(), frames) << time << ' ' << silent;
    }
}

TEST_F(PanelTest, TheBackKeyLeavesAPageThenThePanelButNotOneWithoutACloseButton) {
    // The page is set by hand, since leaving it is what the first back key should do. The panel
    // comes back without a page, and the second key closes it.
    openPanel(game, "lo_short").page = "some_page";
    game.tapKey(Key::Back);
    settlePanels(game);
    ASSERT_EQ(panelName(), "lo_short");
    EXPECT_EQ(OpenPanel()->page, "");

    game.tapKey(Key::Back);
    settlePanels(game);
    EXPECT_EQ(panelName(), "none");

    openPanel(game, "lo_sealed");
    game.tapKey(Key::Back);
    game.wait(1);
    EXPECT_EQ(panelName(), "lo_sealed");
}

TEST_F(PanelTest, AQueuedPanelReplacesTheOpenOneWithoutTheShadeLifting) {
    gameData->initSession = true;
    openPanel(game, "lo_short");
    SpawnGridPage("lo_long", "", -300);
    // Looks at every frame of the change, because a single one with no panel, with two, or with a
    // paler shade would be seen as a flicker.
    for (int frame = 0; frame < 20; ++frame) {
        game.step();
        ASSERT_EQ(count<GridController>(), 1);
        EXPECT_EQ(OpenPanel()->opacity(), 1);
    }
    EXPECT_EQ(panelName(), "lo_long");
    EXPECT_EQ(OpenPanel()->scroll.shown(), 0);
    EXPECT_EQ(gameData->previousGridId, "");
    EXPECT_FALSE(gameData->silentLoad);
}

TEST_F(PanelTest, TheQueueWaitsForTheHomeRoom) {
    // Away from home the name is only kept, and no panel opens even after a second.
    RoomSwitch(rm_Character);
    game.step();
    SpawnGridPage("lo_short");
    game.wait(1);
    EXPECT_EQ(panelName(), "none");
    EXPECT_EQ(gameData->previousGridId, "lo_short");
}

TEST_F(PanelTest, AnInfoPanelTakesTheDefaultLayoutAndHandsOverToOnePanelOnly) {
    // It brings no layout of its own into this file, so the default one is used.
    create<NewFeatures>();
    game.step(2);
    settlePanels(game);
    EXPECT_EQ(panelName(), "lo_default");
    EXPECT_EQ(count<BtnGridClose>(), 2);

    // With the start of play reopened, this would go on to open a second panel on top of the queued one.
    gameData->previousGridId = "lo_short";
    gameData->initSession = false;
    game.tap(*first<BtnGridClose>());
    settlePanels(game);
    EXPECT_EQ(count<GridController>(), 1);
    EXPECT_EQ(panelName(), "lo_short");
    EXPECT_FALSE(gameData->initSession);
}

TEST_F(PanelTest, APressThatMovesScrollsInsteadOfClickingAndGlidesOn) {
    const GridController& panel = openPanel(game, "lo_long");
    const ItemUI& button = element("BtnUISound");
    const Vec2 start = button.bounds().centre();

    game.press(start);
    game.move(start - Vec2(0, 20));
    game.move(start - Vec2(0, 40));
    // The button has followed the finger exactly, by 40 upwards.
    EXPECT_EQ(button.y, button.baseY - 40);
    game.release();
    game.wait(1);
    // After the finger lifts, the list glides another 135 and rests at -175. The press began on
    // the switch, but its movement made it a scroll, so the sound stays on.
    EXPECT_EQ(panel.scroll.shown(), -40 - 135);
    EXPECT_EQ(button.y, button.baseY + panel.scroll.shown());
    EXPECT_TRUE(userData->soundEnabled);
}

TEST_F(PanelTest, AnOverscrolledListSpringsBackToRest) {
    const GridController& panel = openPanel(game, "lo_long");
    const ItemUI& button = element("BtnUISound");
    scrollBy(500);
    // The list was at its top already, so the drag pulls it beyond its end. It gives way by at
    // most 0.45 of the area's height, which is 360 for an area 800 high.
    EXPECT_GT(button.y, button.baseY + 300);
    EXPECT_LE(button.y, button.baseY + 0.45 * panel.swipeGridArea.height());
    game.wait(2);
    EXPECT_EQ(button.y, button.baseY);
}

TEST_F(PanelTest, AQuickTapClicksAndAHeldPressFreezesTheList) {
    const GridController& panel = openPanel(game, "lo_long");
    const Vec2 spot = element("BtnUISound").bounds().centre();
    // Press and release come with no step between them, and the click must still arrive.
    game.press(spot);
    game.release();
    game.step(3);
    EXPECT_FALSE(userData->soundEnabled);

    game.press(spot);
    // Holding still for half a second leaves the press to the button. A later move of 30 then
    // doesn't scroll the list, and letting go still clicks, which turns the sound on again.
    game.wait(0.5);
    game.move(spot - Vec2(0, 30));
    game.release();
    game.step(3);
    EXPECT_EQ(panel.scroll.shown(), 0);
    EXPECT_TRUE(userData->soundEnabled);
}

TEST_F(PanelTest, AnElementScrolledOutOfTheAreaCannotBePressed) {
    const GridController& panel = openPanel(game, "lo_long");
    // Moves the switch up past the upper edge of the scroll area, where it can't be seen but still
    // has its bounds.
    scrollBy(-120);
    const Vec2 hidden = element("BtnUISound").bounds().centre();
    ASSERT_LT(hidden.y, panel.swipeGridArea.top);
    // The header stands up there and could take the touch itself, which would prove nothing about
    // the switch.
    element("TitleCoins").destroy();
    game.tap(hidden);
    EXPECT_TRUE(userData->soundEnabled);
}

TEST_F(PanelTest, APressThatSlidesOffAFixedControlDoesNotStopAGlideForGood) {
    const GridController& panel = openPanel(game, "lo_long");
    // Pulls the list past its top, so it is still springing back when the press on the fixed
    // header begins. That press then slides off to a corner, and the list has to reach its rest
    // all the same.
    scrollBy(300);
    game.press(element("TitleCoins").bounds().centre());
    game.step(3);
    game.move({5, 5});
    game.release();
    game.wait(2);
    EXPECT_EQ(panel.scroll.shown(), 0);
}

TEST_F(PanelTest, ATileLaunchesItsGameDespiteTheBackKeyAndQueuesThePanelWhereItStood) {
    openPanel(game, "lo_long");
    scrollBy(-120);
    // The tile is found by its game's tag and not by the id written in the layout.
    game.tap(element("Gym_Run"));
    EXPECT_TRUE(exists<RoomLeaveAnim>());
    // The room is already being left, so the key must neither close the panel nor stop the launch.
    game.tapKey(Key::Back);

    ASSERT_TRUE(game.runUntilRoom("rm_Loading", 0.3));
    EXPECT_EQ(miniData->gameTag, "Gym_Run");
    EXPECT_EQ(gameData->loadRoom, rm_Character);
    EXPECT_EQ(gameData->loadBg, LoadingCardKind::Gym);
    EXPECT_EQ(GetNeedShare(Need::Energy), 1);

    game.tapKey(Key::Back);
    // Back at home the queued panel opens by itself, scrolled to where it stood when the tile was
    // tapped.
    game.goHome();
    ASSERT_EQ(panelName(), "lo_long");
    EXPECT_EQ(OpenPanel()->scroll.shown(), -120);
}

TEST_F(PanelTest, AListInALaterViewMakesWayForTheScrollAreaAndGetsItsRoomBack) {
    const Rect row = {0, 900, 720, 1280};
    create<ScrollContainer>({}, Axis::Horizontal, 2).startScrolling(row, 100);
    GridController& panel = openPanel(game, "lo_long");
    // The later view begins just below the scroll area while the panel is open. Closing gives it
    // back the exact port it had before.
    EXPECT_EQ(engine::view(2).port.top, panel.swipeGridArea.bottom + 1);
    panel.closeNow();
    EXPECT_EQ(engine::view(2).port, row);
    EXPECT_FALSE(engine::view(1).visible);
}

} // namespace
} // namespace tobrik
