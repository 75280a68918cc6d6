/*
 * Checks when ShowAd says an ad is due and what then reaches the fake ad service: on iOS one ad is
 * loaded, shown and closed per round, while the desktop merely counts.
 */
#include "harness/fakes.h"
#include "services/service_settings.h"
#include "services/services.h"
#include "support/game.h"

#include <set>

namespace tobrik {
namespace {

using engine::AdAnswer, engine::DeviceKind;

// Returns the number of the ShowAd call that came out true, or 100 if none did, so a counter that
// never falls due cannot hang the test.
int CallsUntilDue() {
    int calls = 1;
    while (!ShowAd() && calls < 100)
        ++calls;
    return calls;
}

TEST(Ads, OneIsKeptLoadedAndShownEveryTwoToFourRuns) {
    Game game({.device = DeviceKind::IOS});
    harness::FakeAds& ads = game.fakes().ads;
    game.startAsBaby();
    EXPECT_EQ(ads.unitId, ServiceSettings().text("ads", "interstitial_ios"));
    EXPECT_EQ(ads.appId, ServiceSettings().text("ads", "app_ios"));

    ads.answers = {AdAnswer::LoadFailed};
    game.step();
    CallsUntilDue();
    EXPECT_EQ(ads.shown, 0);

    std::set<int> gaps;
    for (int round = 1; round <= 20; ++round) {
        ads.answers = {AdAnswer::Loaded};
        game.step();
        gaps.insert(CallsUntilDue());
        // The loaded ad is used up by now, so reaching the next due call must leave the shown
        // count alone.
        CallsUntilDue();
        ASSERT_EQ(ads.shown, round) << "a loaded ad is shown once";
        ASSERT_EQ(ads.loads, round);
        ads.answers = {AdAnswer::Closed};
        game.step();
    }
    EXPECT_EQ(gaps, (std::set{2, 3, 4}));
}

TEST(Ads, TheDesktopOnlyCountsAndSavesAtOnce) {
    Game game;
    game.startAsAdult();
    // ShowAd itself has to store this call: the kill follows without a save, and at a frequency of
    // 2 the next call must already be due.
    EXPECT_FALSE(ShowAd());
    game.kill();
    game.goHome();
    gameData->adsFreq = 2;
    EXPECT_TRUE(ShowAd());
    EXPECT_TRUE(game.logged("ShowAd: TRUE 1/"));
    EXPECT_EQ(game.fakes().ads.loads + game.fakes().ads.shown, 0);
    EXPECT_TRUE(game.fakes().network.requests.empty());
}

} // namespace
} // namespace tobrik
