/*
 * Walks through the rating room on each device: confirming opens a store page and stops later
 * requests, while leaving counts a skip and returns to where the player was.
 */
#include "core/mini_data.h"
#include "core/room_fades.h"
#include "harness/fakes.h"
#include "services/rate_us.h"
#include "services/service_settings.h"
#include "services/services.h"
#include "support/game.h"

namespace tobrik {
namespace {

// A failed assertion leaves this helper but not the calling test, which then goes on outside the
// rating room.
void Open(Game& game) {
    OpenRateUs();
    ASSERT_TRUE(game.runUntilRoom("rm_RateUs"));
    game.wait(0.5);
}

TEST(RateUs, ConfirmingOpensTheDevicesStoreAndEndsTheAsking) {
    using enum engine::DeviceKind;
    for (const auto& [device, page] : {std::pair{Desktop, "page_web"}, {Android, "page_android"}, {IOS, "page_ios"}}) {
        Game game({.device = device});
        game.startAsAdult();
        Open(game);
        game.tap(*first<BtnRateUsConfirm>());
        EXPECT_EQ(game.fakes().sharing.addresses, std::vector{ServiceSettings().text("store", page)});
        EXPECT_TRUE(game.runUntilRoom("rm_Game"));
        EXPECT_EQ(userData->rateSkipped, 0);

        // The restart shows that the finished rating was saved: asking again must not even start a
        // room change.
        game.restart();
        OpenRateUs();
        EXPECT_FALSE(exists<RoomLeaveAnim>());
        EXPECT_EQ(game.missing(), std::vector<std::string>{});
    }
}

TEST(RateUs, LeavingCountsOneSkipAndGoesBackToTheGameIfOneIsOn) {
    Game game;
    game.startAsAdult();
    Open(game);
    // Cancel and Back follow one another before the room has gone, and must count as one skip
    // together.
    game.tap(*first<BtnRateUsCancel>());
    game.tapKey(Key::Back);
    EXPECT_TRUE(game.runUntilRoom("rm_Game"));
    EXPECT_EQ(userData->rateSkipped, 1);

    Open(game);
    // With a minigame set, Back has to lead to its loading room instead of home.
    miniData->gameTag = "Gym_Run";
    game.tapKey(Key::Back);
    EXPECT_TRUE(game.runUntilRoom("rm_Loading"));
    EXPECT_EQ(userData->rateSkipped, 2);
    EXPECT_FALSE(userData->rateDone);
}

} // namespace
} // namespace tobrik
