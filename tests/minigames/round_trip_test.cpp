#include "core/mini_data.h"
#include "core/texts.h"
#include "home/flat/btn_need.h"
#include "home/flat/btn_room_action.h"
#include "minigames/bots/run_bot.h"
#include "support/panels.h"

namespace tobrik {

namespace {

TEST_F(GameTest, AGameGoesFromItsTileThroughAReplayBackToItsPanel) {
    game.startAsAdult();
    game.tap(*first<BtnNeed>([](const BtnNeed& button) { return button.needID == Need::Gym; }));
    game.wait(1);
    game.tap(*first<BtnRoomAction>());
    settlePanels(game);
    ASSERT_EQ(panelName(), "lo_grid_gym");

    int coins = 0;
    for (const char* wayIn : {"Gym_Run", "BtnUIMiniReplay"}) {
        SCOPED_TRACE(wayIn);
        game.tap(element(wayIn));
        ASSERT_TRUE(game.runUntilRoom("rm_Loading"));
        game.wait(2);
        EXPECT_TRUE(game.shows(GetText("game-desc#Gym_Run_desc")));
        game.tap(viewCentre());
        ASSERT_TRUE(game.runUntilRoom("rm_Run"));
        EXPECT_TRUE(game.shows("Score 0"));

        // He runs for a while, and then stands still until he falls behind.
        RunBot().playFor(game, 12);
        ASSERT_TRUE(game.runUntil([] { return panelName() == "lo_mini_end"; }));
        settlePanels(game);
        EXPECT_GT(miniData->coinsEarned, 0);
        coins += miniData->coinsEarned;
    }

    game.tap(element("BtnUIMiniReturn"));
    game.goHome();
    settlePanels(game);
    EXPECT_EQ(panelName(), "lo_grid_gym");
    EXPECT_EQ(miniData->gameTag, "");
    EXPECT_EQ(userData->money, coins);
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

} // namespace

} // namespace tobrik
