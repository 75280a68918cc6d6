/*
 * Covers the panels that open by themselves when a session starts at home: the news, the daily
 * gift and the level-up, one after another as each is closed. Time is moved by killing the game
 * and starting it later, so the gift chain depends on what the profile has stored. Further tests
 * check how DailyRewardGift draws a gift and how AddPrize hands out a list of prizes.
 */
#include "core/dates.h"
#include "core/save.h"
#include "core/texts.h"
#include "core/time_data.h"
#include "harness/fakes.h"
#include "home/items/item_model.h"
#include "services/daily_rewards.h"
#include "services/services.h"
#include "support/game.h"
#include "ui/btn_grid_close.h"
#include "ui/new_features.h"
#include "ui/ui.h"

#include <set>

namespace tobrik {
namespace {

class StartPanels : public GameTest {
protected:
    // There must be a close button, as the pointer is not checked. The waits leave time for the
    // panel to open before the tap, and to close and be followed by the next one after it.
    void closePanel() {
        game.wait(0.5);
        game.tap(*first<BtnGridClose>());
        game.wait(0.5);
    }

    /// The day of the chain that a start that much later shows; 0 for no gift.
    int dayAfter(UnixTime time) {
        game.kill(time);
        game.goHome();
        const DailyRewards* panel = first<DailyRewards>();
        // tileDay counts from 0, so one is added to keep 0 free for "no panel".
        return panel ? panel->tileDay + 1 : 0;
    }
};

TEST_F(StartPanels, TheChainCountsDaysInARowAndIgnoresAClockSetBack) {
    game.startAsAdult();
    EXPECT_EQ(OpenPanel(), nullptr);
    // Each row starts from the time the row before it reached. After day 5 the chain returns to 1,
    // and a gap of 48 hours also restarts it. Going back 72 hours gives nothing until the clock
    // passes the last gift again: 48 and 24 hours just make up the difference, and the next 24
    // bring day 2.
    const std::pair<int, int> hoursAwayAndDay[] = {{11, 0}, {2, 2},  {1, 0},   {24, 3}, {24, 4}, {24, 5}, {24, 1},
                                                   {24, 2}, {48, 1}, {-72, 0}, {48, 0}, {24, 0}, {24, 2}};
    for (const auto& [hours, day] : hoursAwayAndDay)
        ASSERT_EQ(dayAfter(hours * SecondsPerHour), day) << date_string_unix(date_now());
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

TEST_F(StartPanels, TheGiftThatIsShownIsGrantedOnce) {
    game.startAsAdult();
    // With both times cleared and saved, the player counts as never having had a gift, so the
    // chain begins at day 1.
    timeManager->timer.dgift_lastcheck = timeManager->timer.dgift_firstcheck = std::nullopt;
    SaveDataPerform();
    ASSERT_EQ(dayAfter(30 * SecondsPerMinute), 1);
    // Copied, because the panel is gone by the time the amounts are compared.
    const DailyGift gift = first<DailyRewards>()->gift;
    EXPECT_TRUE(game.shows("+" + std::to_string(gift.coins.quantity)));
    EXPECT_TRUE(game.shows(GetText("daily_rewards#timer") + "#11:30"));
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_DailyGift"), 1);
    EXPECT_EQ(count<BtnGridClose>(), 1);

    closePanel();
    EXPECT_EQ(OpenPanel(), nullptr);
    // Starting again at the same moment must neither show the gift nor grant it twice; the money
    // below equals exactly one gift.
    EXPECT_EQ(dayAfter(0), 0);
    EXPECT_EQ(userData->money, gift.coins.quantity);
    // The item may belong to either inventory. Looking up a tag that is not there yields 0, so the
    // sum works for both.
    EXPECT_EQ(userData->invFridge[gift.item.tag] + userData->invBench[gift.item.tag], gift.item.quantity);
}

TEST_F(StartPanels, NoGiftComesBelowLevelThreeOrAwayFromHome) {
    game.startAsKid();
    EXPECT_FALSE(DailyRewardPanelSetup());
    EXPECT_FALSE(timeManager->timer.dgift_lastcheck);

    game.startAsAdult();
    RoomSwitch(rm_Character);
    game.away(SecondsPerDay);
    // The level-up is pending and a day has passed, yet neither panel may open in this room. The
    // gift must not be lost: it appears once the player is home.
    userData->showPanelLevelUp = true;
    EXPECT_EQ(SessionStartPanels(), StartPanel::None);
    EXPECT_EQ(userData->money, 0);

    RoomSwitch(rm_Game);
    game.goHome();
    EXPECT_TRUE(exists<DailyRewards>());
}

TEST_F(StartPanels, TheNewsTheGiftAndTheLevelUpEachComeOnce) {
    game.startAsAdult(5);
    userData->version = 10100;
    SaveDataPerform();
    // No gift is found yet because the news comes first, brought up by the older version number in
    // the save.
    EXPECT_EQ(dayAfter(SecondsPerDay), 0);
    ASSERT_TRUE(exists<NewFeatures>());
    closePanel();
    ASSERT_TRUE(exists<DailyRewards>());
    // Set while the gift is still open, so closing the gift has to look for further panels and
    // find this one.
    userData->showPanelLevelUp = true;
    closePanel();
    ASSERT_EQ(count<GridController>(), 1);
    EXPECT_EQ(OpenPanel()->name, LevelUpLayout);
    game.wait(2);
    closePanel();
    EXPECT_EQ(OpenPanel(), nullptr);
    EXPECT_TRUE(gameData->initSession);

    game.restart();
    EXPECT_EQ(OpenPanel(), nullptr);
}

using Gifts = GameTest;

TEST_F(Gifts, GrowWithTheDayAndNameRealItems) {
    game.step(0);
    const IniFile fridge = *LoadItemModels(InventoryType::Fridge), bench = *LoadItemModels(InventoryType::Bench);
    for (int range = 1; range <= 9; ++range)
        for (const GiftItem& item : DailyRewardData(range))
            EXPECT_TRUE(fridge.hasSection(item.id) || bench.hasSection(item.id)) << item.id;

    // Fixes the coin boost and the level, on which the expected range of coins depends.
    gameData->goldBoostFunc = {0, 0, 2};
    userData->level = 10;
    std::set<int> coins;
    std::map<std::string, std::set<int>> quantities;
    for (int draw = 0; draw < 2000; ++draw) {
        const DailyGift gift = *DailyRewardGift(5);
        coins.insert(gift.coins.quantity);
        quantities[gift.item.tag].insert(gift.item.quantity);
        ASSERT_TRUE((gift.item.type == Prize::Type::FridgeItem ? fridge : bench).hasSection(gift.item.tag));
    }
    // Over the 2000 draws the coins must reach both ends of the range and take exactly 17 values,
    // which would be steps of 25 if evenly spaced: (2200 - 1800) / 25 + 1 = 17.
    EXPECT_EQ(std::tuple(*coins.begin(), *coins.rbegin(), coins.size()), std::tuple(1800, 2200, 17u));
    EXPECT_EQ(quantities["bench_kawunia"], (std::set{5, 6, 7}));
    EXPECT_EQ(quantities["bench_vitaminy"], (std::set{1, 2}));
    EXPECT_EQ(quantities.size(), 4u);

    userData->level = 95;
    EXPECT_EQ(DailyRewardGift(1)->item.tag, "fridge_czipsy");
    // The chain has days 1 to 5, so the numbers just outside it give no gift.
    EXPECT_FALSE(DailyRewardGift(0) || DailyRewardGift(6));
}

TEST_F(Gifts, EachKindOfPrizeGoesWhereItBelongs) {
    using enum Prize::Type;
    game.startAsAdult();
    // The list mixes good prizes with an unknown type, a negative sum and an empty prize. None of
    // these may stop the prizes after them from being handed out.
    AddPrize({{Money, 250},
              {static_cast<Prize::Type>(9), 1},
              {Money, -50},
              {Nothing, 1},
              {Experience, 3},
              {FridgeItem, 2, "fridge_lody"},
              {BenchItem, 4, "bench_liska"},
              {WardrobeItem, 1, "head_cap"}});
    // The sum is 250 and not 200, so the negative prize took nothing away.
    EXPECT_EQ(userData->money, 250);
    EXPECT_EQ(userData->experience, 3);
    EXPECT_EQ(userData->invFridge["fridge_lody"], 2);
    EXPECT_EQ(userData->invBench["bench_liska"], 4);
    // Positions count from 0, so 1 is the second entry, the one with the unknown type.
    EXPECT_TRUE(game.logged("AddPrize - wrong prize elem type at pos (1)"));
}

} // namespace
} // namespace tobrik
