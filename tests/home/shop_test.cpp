/*
 * Plays the home shop by tapping through it and checks what the cards show, what a purchase leaves
 * in userData and where each way out leads. Most tests start the game at a chosen age, open the
 * panel with the room's button and go from the tabs to a page of cards; files that a test changes
 * are changed before that start. Tabs, goods and the return card are all ButtonShopUI, told apart
 * by their identity. Some tests leave the panels alone and check the card texts, the effects read
 * from the models, or the purse.
 */
#include "core/draw_text.h"
#include "core/sound.h"
#include "core/texts.h"
#include "home/flat/btn_room_action.h"
#include "home/home_test.h"
#include "home/items/inv_grid_item.h"
#include "home/items/inventory.h"
#include "home/shop/button_shop_ui.h"
#include "home/shop/label_cash.h"
#include "home/shop/shop_sprite.h"
#include "ui/grid_controller.h"
#include "ui/ui.h"

namespace tobrik {

class Shop : public HomeTest {
protected:
    // The three models differ in what stops a sale: a bun costs 6, a feast is cheap but needs
    // level 5, and a gift has no price. The page also names an item that has no model.
    void stockFirstPage() {
        game.writeData("model/consumables/fridge.ini",
                       "[bun]\nname=Bun\nprice=6\n[feast]\nname=Feast\nprice=1\nrequirement=5\n[gift]\nname=Gift");
        game.writeData("panels/pages/page_food1.ini",
                       "[grid]\nelement_index=ButtonShopUI\nelement_id=BtnShopItem\n"
                       "element_0=bun\nelement_1=unknown\nelement_2=feast\nelement_3=gift");
    }
};

TEST_F(Shop, SellsWhatTheCoinsAndTheLevelReach) {
    stockFirstPage();
    game.startAsAdult(3, 12);
    tap<BtnRoomAction>();
    tap<ButtonShopUI>("page_food1");
    // Three goods and the return card: "unknown" has no model and gets no card.
    EXPECT_EQ(count<ButtonShopUI>(), 4);
    EXPECT_TRUE(game.shows("Level 5"));

    tap<ButtonShopUI>("feast");
    tap<ButtonShopUI>("gift");
    game.tap(the<ButtonShopUI>("bun"));
    EXPECT_TRUE(exists<ShopSprite>());
    EXPECT_TRUE(game.shows("6"));
    // With the tap above these make three on the bun, and 12 coins at 6 each pay for two of them.
    tap<ButtonShopUI>("bun");
    tap<ButtonShopUI>("bun");
    EXPECT_EQ(userData->money, 0);
    EXPECT_EQ(userData->invFridge, (Inventory{{"bun", 2}}));
    EXPECT_EQ(timesPlayed(RefuseSound), 2);

    // The room's button closes the shop, and the fridge opens on what was bought; its shortcut leads back.
    tap<BtnRoomAction>();
    EXPECT_EQ(panelName(), "");
    EXPECT_TRUE(game.shows("x2"));
    tap<InvGridItem>("OpenShop");
    EXPECT_EQ(panelName(), "lo_grid_fridge");
    EXPECT_FALSE(exists<InvGridItem>());

    game.restart();
    EXPECT_EQ(CountOwned(InventoryType::Fridge, "bun"), 2);
}

TEST_F(Shop, TheReturnCardAndTheBackKeyLeadToTheTabsAndABrokenPageKeepsThem) {
    game.removeData("panels/pages/page_food2.ini");
    game.startAsAdult();
    tap<BtnRoomAction>();
    tap<ButtonShopUI>("page_food1");
    EXPECT_TRUE(OpenPanel()->swipeGrid);
    EXPECT_EQ(the<ButtonShopUI>("fridge_back").group, Group::Bot);
    tap<ButtonShopUI>("fridge_back");

    // The file of this page is gone, so the tap must leave the tabs up; otherwise the next one
    // would find no page_food3 to open.
    tap<ButtonShopUI>("page_food2");
    EXPECT_TRUE(game.logged("page_food2.ini no such file"));
    tap<ButtonShopUI>("page_food3");
    for (const char* expected : {"lo_grid_fridge", ""}) {
        game.tapKey(Key::Back);
        game.wait(0.5);
        EXPECT_EQ(panelName(), expected);
    }
}

TEST_F(Shop, AKidNeedsTwoCoinsToGetInAndHasOnlyTheFirstTab) {
    game.startAsKid(1);
    // With no game left to play, the coins alone decide whether the shop opens.
    userData->ageAdvReq.game = 0;
    tap<BtnRoomAction>();
    EXPECT_EQ(panelName(), "");

    AddMoney(1);
    tap<BtnRoomAction>();
    tap<ButtonShopUI>("page_food2");
    EXPECT_EQ(OpenPanel()->page, "");
    tap<ButtonShopUI>("page_food1");
    EXPECT_EQ(OpenPanel()->page, "page_food1");
}

TEST_F(Shop, EveryTabShowsItsCardsWithNothingMissing) {
    game.startAsAdult(60, 100'000);
    int cards = 0;
    for (const Need room : {Need::Food, Need::Respect}) {
        goTo(room);
        tap<BtnRoomAction>();
        // The identities are copied first, since opening a page replaces the tabs they came from.
        std::vector<std::string> pages;
        for (const ButtonShopUI& tab : all<ButtonShopUI>())
            pages.push_back(tab.identity());
        ASSERT_EQ(pages.size(), 4u);
        for (const std::string& page : pages) {
            tap<ButtonShopUI>(page);
            // The return card is not for sale.
            cards += count<ButtonShopUI>() - 1;
            game.tapKey(Key::Back);
            game.wait(0.5);
        }
        tap<BtnRoomAction>();
    }

    // All but the baby's jar are for sale.
    const std::size_t items = LoadItemModels(InventoryType::Fridge)->sections().size() +
                              LoadItemModels(InventoryType::Bench)->sections().size();
    EXPECT_EQ(cards, static_cast<int>(items) - 1);
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

TEST_F(Shop, EveryNameFitsItsCardBesideTheLevelLockInBothLanguages) {
    game.startAsAdult();
    const double room = Sprite(ButtonShopUI::CardPicture).width() - 180 - 15 - Sprite("spr_ShopStarLock").width();
    for (const char* language : {"en_US", "pl_PL"}) {
        gameData->defLang = language;
        // GetText answers in the new language once the texts are loaded again.
        LoadTexts();
        for (const InventoryType type : valuesOf<InventoryType>()) {
            const IniFile models = *LoadItemModels(type);
            for (const std::string& id : models.sections())
                EXPECT_LE(TextFont(24).measure(GetText("item#" + id)).x, room) << language << ' ' << id;
        }
    }
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

TEST_F(Shop, ACardTellsTheFirstGainAndLossOrTheBonusAndItsTime) {
    game.startAsAdult();
    // In the first case 7.5 is the first gain and -2 the first loss, so 9 and -3 go untold. A
    // buff's second value is minutes: 90 becomes "1h 30m". A target without the BUFF type tells
    // nothing.
    const std::tuple<const char*, std::optional<ItemEffect>, std::optional<ItemEffect>> cases[] = {
        {"value=0|7.5|-2|9|-3", ItemEffect{6, "+7.5"}, ItemEffect{2, "-2"}},
        {"type=BOOST\nvalue=0|0|0|0|20", ItemEffect{9, "+20%"}, std::nullopt},
        {"type=BUFF\ntarget=GOLD\nvalue=25|90", ItemEffect{11, "bonus +25%"}, ItemEffect{10, "1h 30m"}},
        {"type=BUFF\ntarget=EXPERIENCE\nvalue=5|120", ItemEffect{12, "bonus +5%"}, ItemEffect{10, "2h"}},
        {"type=BUFF\ntarget=GOLD\nvalue=5|5", ItemEffect{11, "bonus +5%"}, ItemEffect{10, " 05m"}},
        {"target=GOLD\nvalue=1|1|1|1|1", std::nullopt, std::nullopt},
    };
    for (const auto& [model, upper, lower] : cases) {
        const auto effects = DescribeEffects(*ReadItemModel(IniFile::parse(std::string("[it]\n") + model), "it"));
        EXPECT_EQ(effects, (std::array{upper, lower})) << model;
    }
}

TEST_F(Shop, ThePurseShowsAShortAmountAndNeverADebt) {
    game.startAsAdult();
    // Amounts are cut, not rounded: 10,999 is 10K and 1,999,999 is 1M, while 9999 is still shown
    // in full.
    const std::pair<int, const char*> balances[] = {
        {9999, "9999"}, {10'999, "10K"}, {999'999, "999K"}, {1'999'999, "1M"}, {-50, "0"}};
    for (const auto& [balance, shown] : balances) {
        // Adding the difference sets the balance, whatever the case before left.
        AddMoney(balance - userData->money);
        game.step();
        EXPECT_TRUE(game.shows(shown)) << shown;
    }
    // The debt is gone from the stored money too, not just from the label.
    EXPECT_EQ(userData->money, 0);
}

} // namespace tobrik
