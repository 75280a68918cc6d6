#include "core/mini_data.h"
#include "core/texts.h"
#include "home/flat/btn_need.h"
#include "home/flat/btn_room_action.h"
#include "minigames/bots/alko2048_bot.h"
#include "minigames/bots/run_bot.h"
#include "support/panels.h"

namespace tobrik {

namespace {

struct RoundTrip {
    Need room;
    std::string panel;
    std::string tag;
    std::string gameRoom;
    std::unique_ptr<Bot> (*makeBot)();
};

template <typename GameBot>
std::unique_ptr<Bot> playedBy() {
    return std::make_unique<GameBot>();
}

TEST(RoundTrip, AGameGoesFromItsTileThroughAReplayBackToItsPanelWhereItStood) {
    const RoundTrip trips[] = {
        {Need::Gym, "lo_grid_gym", "Gym_Run", "rm_Run", playedBy<RunBot>},
        {Need::Toilet, "lo_grid_toilet", "Toilet_Alko2048", "rm_Alko2048", playedBy<Alko2048Bot>},
    };
    for (const RoundTrip& trip : trips) {
        SCOPED_TRACE(trip.tag);
        // On a display as broad as a tablet's, where the games' panels are longer than the screen.
        Game game({.displaySize = {600, 800}});
        game.startAsAdult(10);
        game.tap(*first<BtnNeed>([&](const BtnNeed& button) { return button.needID == trip.room; }));
        game.wait(1);
        game.tap(*first<BtnRoomAction>());
        settlePanels(game);
        ASSERT_EQ(panelName(), trip.panel);

        // Scrolled a little, and held still before letting go so that it doesn't glide.
        const Vec2 start = OpenPanel()->swipeGridArea.centre();
        game.press(start);
        game.move(start - Vec2(0, 60));
        game.step();
        game.release();
        settlePanels(game);
        const double scrolled = OpenPanel()->scroll.shown();
        ASSERT_LT(scrolled, 0);

        int coins = 0;
        for (const char* wayIn : {trip.tag.c_str(), "BtnUIMiniReplay"}) {
            SCOPED_TRACE(wayIn);
            game.tap(element(wayIn));
            ASSERT_TRUE(game.runUntilRoom("rm_Loading"));
            game.wait(2);
            EXPECT_TRUE(game.shows(GetText("game-desc#" + trip.tag + "_desc")));
            game.tap(viewCentre());
            ASSERT_TRUE(game.runUntilRoom(trip.gameRoom));

            // Played for a while, and then left alone until the game is over, with a tap now and then for the games
            // that wait for one.
            trip.makeBot()->playFor(game, 12);
            for (int second = 0; second < 60 && miniData->isRunning(); ++second) {
                game.wait(1);
                game.tap(viewCentre());
            }
            ASSERT_TRUE(game.runUntil([] { return panelName() == "lo_mini_end"; }));
            settlePanels(game);
            EXPECT_GT(miniData->coinsEarned, 0);
            coins += miniData->coinsEarned;
        }

        game.tap(element("BtnUIMiniReturn"));
        game.goHome();
        settlePanels(game);
        EXPECT_EQ(panelName(), trip.panel);
        EXPECT_EQ(OpenPanel()->scroll.shown(), scrolled);
        EXPECT_EQ(miniData->gameTag, "");
        EXPECT_EQ(userData->money, coins);
        EXPECT_EQ(game.missing(), std::vector<std::string>{});
    }
}

} // namespace

} // namespace tobrik
