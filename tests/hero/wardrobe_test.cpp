/*
 * Plays the wardrobe room by taps and checks clothes, coins, saved state and the scrolling row of
 * items. A first tap on an item for sale tries it on, a second buys and wears it, and a tap on
 * something worn puts the category's blank in its place. What is worn, owned and tried on lives in
 * outfitData, together with the scroll position of each tab, and outlasts a restart. Several tests
 * write a small stock, which is read when a tab opens, so it has to be written before that.
 * EveryTab goes through the full stock at two display sizes.
 */
#include "core/log.h"
#include "core/outfit_data.h"
#include "core/particles.h"
#include "core/prize.h"
#include "core/room_fades.h"
#include "core/sound.h"
#include "hero/player.h"
#include "hero/wardrobe/btn_wardrobe_back.h"
#include "hero/wardrobe/button_wardrobe_ui.h"
#include "hero/wardrobe/wardrobe_grid.h"
#include "hero/wardrobe/wardrobe_grid_tab.h"
#include "hero/wardrobe/wardrobe_room_controller.h"
#include "home/flat/btn_wardrobe.h"
#include "home/home_test.h"
#include "home/shop/label_cash.h"
#include "services/services.h"
#include "support/panels.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace tobrik {

namespace {

using State = ButtonWardrobeUI::State;
// The order counts: these values are compared with tabID, index cursorTabPos and, as text, name a
// tab's button.
enum Tab { Chest, Legs, Feet, Head, Trinket, Outfits };

/// A chest tab of a few items that each show one rule.
constexpr std::string_view FewShirts = R"(
[chest_blank]
skin=chest\blank
icon=wardrobe\chest_blank.png
[chest_default]
skin=chest\default
icon=wardrobe\chest_default.png
[chest_vest]
skin=chest\vest
icon=wardrobe\chest_vest.png
reqlvl=3
price=50
[chest_smiley]
skin=chest\smiley
icon=wardrobe\chest_smiley.png
reqlvl=3
price=65
[chest_pizza]
skin=chest\pizza
icon=wardrobe\chest_pizza.png
reqlvl=9
price=80
[chest_gym]
skin=chest\gym
icon=wardrobe\chest_gym.png
reqlvl=8
[chest_cat]
skin=chest\cat
icon=wardrobe\chest_cat.png
)";

// Numbers the models from 0 in the order given, which is the order in the row: the first becomes
// element_0.
std::string tabListing(std::string_view id, const std::vector<std::string>& models) {
    std::string listing = fmt::format("[grid]\nelement_index=ButtonWardrobeUI\nelement_id={}\n", id);
    for (std::size_t i = 0; i < models.size(); ++i)
        listing += fmt::format("element_{}={}\n", i, models[i]);
    return listing;
}

/// From home, by its button.
void enterWardrobe(Game& game) {
    game.tap(*first<BtnWardrobe>());
    // Throws because an ASSERT would leave only this function and let the test tap on in the wrong
    // room.
    if (!game.runUntil([] { return currentRoom() == rm_Wardrobe && !exists<RoomEnterAnim>(); }))
        throw std::runtime_error("the wardrobe never opened");
}

// The half second gives the new tab's items time to appear.
void openTab(Game& game, Tab tab) {
    game.tap(*first<WardrobeGridTab>([tab](const WardrobeGridTab& each) { return each.tabID == tab; }));
    game.wait(0.5);
}

class Wardrobe : public HomeTest {
protected:
    void enter() { enterWardrobe(game); }
    // The member hides the free function of that name, hence the qualified call.
    void openTab(Tab tab) { tobrik::openTab(game, tab); }
    bool shown(std::string_view id) { return find<ButtonWardrobeUI>(id) != nullptr; }

    // An item needs both files: the model describes it and the tab gives it a place.
    void stockFewShirts() {
        game.writeData("model/wardrobe/chest.ini", FewShirts);
        game.writeData("panels/wardrobe/tab_chest.ini",
                       tabListing("BtnClothChest", {"chest_blank", "chest_default", "chest_vest", "chest_smiley",
                                                    "chest_pizza", "chest_gym", "chest_cat"}));
    }

    /// A legs tab of that many pairs of jeans.
    void stockJeans(int count) {
        // The ids differ while skin and picture are shared, since these tests care about the
        // number of items and not their looks.
        std::vector<std::string> ids;
        std::string models;
        for (int i = 0; i < count; ++i) {
            ids.push_back(fmt::format("legs_jeans{}", i));
            models += fmt::format("[{}]\nskin=legs\\jeans\nicon=wardrobe\\legs_jeans.png\n", ids.back());
        }
        game.writeData("model/wardrobe/legs.ini", models);
        game.writeData("panels/wardrobe/tab_legs.ini", tabListing("BtnClothLegs", ids));
    }

    ButtonWardrobeUI& item(std::string_view id) { return the<ButtonWardrobeUI>(id); }
    WardrobeGrid& grid() { return the<WardrobeGrid>(); }

    /// The lines that counted toward one group of achievements.
    int counted(std::string_view group) {
        // The " +" after the group keeps ach_cloth from also counting the lines of
        // ach_cloth_naked.
        const std::string line = fmt::format("AchievementsInc - {} +", group);
        return static_cast<int>(std::ranges::count_if(
            game.logLines(), [&](const std::string& logged) { return logged.find(line) != std::string::npos; }));
    }

    /// Swipes the row leftwards by that much, from its lower row, and lets it come to rest.
    void swipeRow(double distance) {
        // Moving the row to the left takes the cursor below 0, so a swiped row rests at a negative
        // value.
        const double rowY = grid().gridAreaTop + 250;
        game.drag({650, rowY}, {650 - distance, rowY}, 20);
        game.wait(2);
    }

    static bool isOwned(const std::string& id) { return std::ranges::count(outfitData->iUnlocked, id) > 0; }
};

TEST_F(Wardrobe, TriesOnBuysWearsAndTakesOffAndAllOfItOutlastsARestart) {
    game.startAsAdult(6, 100);
    enter();
    EXPECT_EQ(item("chest_default").state, State::Worn);
    EXPECT_EQ(item("chest_pizza").state, State::Locked);

    tap<ButtonWardrobeUI>("chest_pizza");
    EXPECT_EQ(item("chest_pizza").state, State::Offer);
    // The try-on has its own parts, and iActive keeps what he really wears until the purchase.
    EXPECT_TRUE(outfitData->tryOnEvent);
    EXPECT_TRUE(outfitData->parts_try["torso"].image);
    EXPECT_EQ(outfitData->iActive["torso"], "chest\\default") << "only tried on";
    EXPECT_TRUE(game.shows("Buy"));
    EXPECT_EQ(userData->money, 100);

    // The second tap on the offer buys. The particles are looked for at once, before the wait lets
    // time pass.
    game.tap(item("chest_pizza"));
    EXPECT_TRUE(exists<ParticleGen>());
    game.wait(0.5);
    // The pizza shirt costs 80 of the 100 coins.
    EXPECT_EQ(userData->money, 20);
    EXPECT_EQ(timesPlayed("snd_Purchase"), 1);
    EXPECT_FALSE(outfitData->tryOnEvent);
    EXPECT_EQ(outfitData->iActive["torso"], "chest\\pizza");
    EXPECT_EQ(item("chest_pizza").state, State::Worn);
    EXPECT_EQ(item("chest_pizza").frame(), 2);
    EXPECT_EQ(item("chest_default").state, State::Owned);

    // Nothing stays on by name: taking a shirt off puts chest\blank in its place, and the shirt is
    // still owned.
    tap<ButtonWardrobeUI>("chest_pizza");
    EXPECT_EQ(outfitData->iActive["torso"], "chest\\blank");
    EXPECT_EQ(item("chest_pizza").state, State::Owned);
    EXPECT_EQ(item("chest_blank").state, State::Worn);
    tap<ButtonWardrobeUI>("chest_default");
    EXPECT_EQ(outfitData->iActive["torso"], "chest\\default");
    // One for taking the pizza shirt off and one for putting the default on. The purchase had its
    // own sound and adds none here.
    EXPECT_EQ(timesPlayed("snd_Wear"), 2);

    swipeRow(400);
    const double rested = grid().scroll.cursor();
    EXPECT_LT(rested, 0);
    openTab(Legs);
    // The place in the row is stored under the tab that is being left.
    EXPECT_EQ(outfitData->cursorTabPos[Chest], rested);
    EXPECT_TRUE(shown("legs_default"));

    game.restart();
    EXPECT_EQ(userData->money, 20);
    EXPECT_TRUE(isOwned("chest_pizza"));
    EXPECT_EQ(outfitData->iActive["torso"], "chest\\default");
    enter();
    EXPECT_TRUE(the<WardrobeGridTab>(std::to_string(Legs)).isActive) << "the last tab shown";
    openTab(Chest);
    // The restarted game opened at Legs, so this position can only come from the saved
    // cursorTabPos.
    EXPECT_EQ(grid().scroll.cursor(), rested);
    EXPECT_EQ(item("chest_pizza").state, State::Owned);

    // An offer ends with the room.
    openTab(Legs);
    // One tap makes the offer. Leaving without buying has to clear the try-on, or he would go home
    // in clothes he doesn't own.
    game.tap(item("legs_gym_shorts"));
    EXPECT_TRUE(outfitData->tryOnEvent);
    tap<BtnWardrobeBack>();
    ASSERT_TRUE(game.runUntilRoom("rm_Game"));
    EXPECT_FALSE(outfitData->tryOnEvent);
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

TEST_F(Wardrobe, TheBackKeyLeavesAndTheRowComesBackWhereItWasAfterARestart) {
    game.startAsAdult();
    enter();
    swipeRow(300);
    const double rested = grid().scroll.cursor();
    ASSERT_LT(rested, 0);
    // No tab was changed, so leaving the room must save the place by itself.
    game.tapKey(Key::Back);
    ASSERT_TRUE(game.runUntilRoom("rm_Game"));

    game.restart();
    enter();
    EXPECT_EQ(grid().scroll.cursor(), rested);
}

TEST_F(Wardrobe, OneOfferAtATimeAndNoSaleWithoutTheCoinsOrTheLevel) {
    stockFewShirts();
    // Level 6 is enough for the vest at 50 and the smiley at 65 but not for the pizza shirt, and
    // the coins match the smiley's price exactly.
    game.startAsAdult(6, 65);
    enter();

    tap<ButtonWardrobeUI>("chest_vest");
    // The new offer puts the vest back to Locked, while tryOnEvent stays set for the smiley.
    tap<ButtonWardrobeUI>("chest_smiley");
    EXPECT_EQ(item("chest_vest").state, State::Locked);
    EXPECT_EQ(item("chest_smiley").state, State::Offer);
    EXPECT_TRUE(outfitData->tryOnEvent);

    // The price may take the last coin.
    tap<ButtonWardrobeUI>("chest_smiley");
    // 65 - 65 leaves 0: a price equal to the purse can be paid.
    EXPECT_EQ(userData->money, 0);
    EXPECT_EQ(item("chest_smiley").state, State::Worn);

    tap<ButtonWardrobeUI>("chest_vest");
    // With 0 coins the second tap buys nothing and, unlike a tap on an item above his level,
    // doesn't end the try-on either.
    tap<ButtonWardrobeUI>("chest_vest");
    EXPECT_EQ(item("chest_vest").state, State::Offer) << "the offer stays";
    EXPECT_TRUE(outfitData->tryOnEvent);
    EXPECT_FALSE(isOwned("chest_vest"));
    EXPECT_EQ(timesPlayed("snd_Purchase"), 1);

    // An item above the hero's level is shown and put back by turns, with a refusal, and never sold.
    AddMoney(1000);
    // Coins are plentiful now, so the level alone, 6 against the 9 required, stands in the way.
    for (const bool preview : {true, false, true}) {
        tap<ButtonWardrobeUI>("chest_pizza");
        EXPECT_EQ(outfitData->tryOnEvent, preview);
    }
    EXPECT_EQ(timesPlayed(RefuseSound), 2);
    EXPECT_EQ(userData->money, 1000);
    EXPECT_FALSE(isOwned("chest_pizza"));
    EXPECT_TRUE(game.shows("Level 9"));
    EXPECT_EQ(outfitData->iActive["torso"], "chest\\smiley");
}

TEST_F(Wardrobe, AFreeItemIsThePlayersOnceTheHeroHasItsLevel) {
    stockFewShirts();
    game.startAsAdult(6);
    enter();
    // The cat shirt has neither price nor level, so opening the tab is enough to own it, and it
    // counts once for clothes and once for the chest.
    EXPECT_TRUE(isOwned("chest_cat"));
    EXPECT_EQ(item("chest_cat").state, State::Owned);
    EXPECT_EQ(counted("ach_cloth"), 1);
    EXPECT_EQ(counted("ach_chest"), 1);
    // The gym shirt is free as well but asks for level 8.
    EXPECT_EQ(item("chest_gym").state, State::Locked);
    EXPECT_EQ(item("chest_gym").frame(), 3);
    EXPECT_TRUE(game.shows("Level 8"));

    // Tapping a gift before its level does nothing at all.
    tap<ButtonWardrobeUI>("chest_gym");
    EXPECT_FALSE(outfitData->tryOnEvent);
    EXPECT_EQ(timesPlayed(RefuseSound), 0);

    userData->level = 8;
    // Gifts are handed out when a tab is filled, so the new level shows its effect after going
    // away and coming back.
    openTab(Legs);
    openTab(Chest);
    EXPECT_TRUE(isOwned("chest_gym"));
    EXPECT_EQ(counted("ach_cloth"), 2);
    EXPECT_EQ(counted("ach_chest"), 2);

    game.restart();
    EXPECT_TRUE(isOwned("chest_gym"));
}

TEST_F(Wardrobe, AnOutfitComesWithItsPiecesAndTakingItOffLeavesNothingOn) {
    game.startAsAdult(5, 300);
    enter();
    openTab(Legs);
    EXPECT_FALSE(shown("legs_chef")) << "the outfit's own trousers";
    // Kept to show at the end that the chef's trousers are the one item that joined the tab.
    const int legs = count<ButtonWardrobeUI>();

    openTab(Outfits);
    EXPECT_EQ(counted("ach_cloth_naked"), 0) << "he is dressed";
    // Opening tabs may already have handed out free clothes, so the purchase is measured against
    // this number.
    const int clothes = counted("ach_cloth");
    tap<ButtonWardrobeUI>("outfit_chef");
    tap<ButtonWardrobeUI>("outfit_chef");
    // The outfit takes all 300 coins, and no further coins are asked for its pieces.
    EXPECT_EQ(userData->money, 0);
    EXPECT_EQ(counted("ach_outfit"), 1);
    EXPECT_EQ(counted("ach_cloth"), clothes) << "the pieces count for nothing";
    for (const char* piece : {"chest_chef", "legs_chef", "head_chef", "trinket_chef", "feet_chef"})
        EXPECT_TRUE(isOwned(piece)) << piece;
    EXPECT_EQ(outfitData->iActive["torso"], "chest\\chef");
    EXPECT_EQ(outfitData->iActive["head"], "head\\chef");
    // Trinkets are kept by bone; the check looks through the values because it doesn't matter
    // which bone carries this one.
    EXPECT_TRUE(std::ranges::count(outfitData->tActive | std::views::values, "trinket\\chef") > 0);
    EXPECT_EQ(item("outfit_chef").state, State::Worn);
    EXPECT_EQ(item("outfit_blank").state, State::Owned);

    tap<ButtonWardrobeUI>("outfit_chef");
    // The outfit's blank takes over as the worn one, and this is what counts toward
    // ach_cloth_naked.
    EXPECT_EQ(item("outfit_blank").state, State::Worn);
    EXPECT_EQ(item("outfit_chef").state, State::Owned);
    EXPECT_EQ(counted("ach_cloth_naked"), 1);
    for (const std::string& bone : outfitData->bones)
        EXPECT_EQ(outfitData->tActive[bone], "") << bone;
    EXPECT_EQ(outfitData->iActive["torso"], "chest\\blank");

    openTab(Legs);
    EXPECT_TRUE(shown("legs_chef"));
    EXPECT_EQ(count<ButtonWardrobeUI>(), legs + 1);
}

TEST_F(Wardrobe, AnOutfitGivenAsAPrizeBringsItsPiecesFromItsModel) {
    game.startAsAdult();
    // The wardrobe isn't entered and the prize names nothing but the outfit, so the pieces have to
    // come from the outfit's model.
    AddPrize({{Prize::Type::WardrobeItem, 1, "outfit_cowboy"}});
    for (const char* owned : {"outfit_cowboy", "chest_cowboy", "legs_cowboy", "feet_cowboy", "trinket_cowboy"})
        EXPECT_TRUE(isOwned(owned)) << owned;
    EXPECT_EQ(counted("ach_outfit"), 1);
}

TEST_F(Wardrobe, ATrinketTappedAgainComesOffEveryBone) {
    game.startAsAdult(5, 50);
    enter();
    openTab(Trinket);
    tap<ButtonWardrobeUI>("trinket_scarf");
    // The first tap tries the scarf on and the second buys it and puts it on.
    tap<ButtonWardrobeUI>("trinket_scarf");
    EXPECT_EQ(item("trinket_scarf").state, State::Worn);
    EXPECT_EQ(item("trinket_blank").state, State::Owned);

    tap<ButtonWardrobeUI>("trinket_scarf");
    EXPECT_EQ(item("trinket_scarf").state, State::Owned);
    EXPECT_EQ(item("trinket_scarf").frame(), 0);
    EXPECT_EQ(item("trinket_blank").state, State::Worn);
    // Both records must be empty: the trinket's name in tActive and the loaded picture in
    // trinkets.
    for (const std::string& bone : outfitData->bones) {
        EXPECT_EQ(outfitData->tActive[bone], "") << bone;
        EXPECT_FALSE(outfitData->trinkets[bone].image) << bone;
    }
    // The one sound is for taking it off; buying doesn't play it.
    EXPECT_EQ(timesPlayed("snd_Wear"), 1);
}

TEST_F(Wardrobe, ARowScrollsWhenItsLastColumnPassesTheEdgeEvenIfOnlyPartlyFilled) {
    game.startAsAdult();
    enter();
    // Eight items fit into the visible columns. The ninth stands alone in a new one, and the row
    // can then move by 104.
    for (const auto& [items, range] : {std::pair{8, 0.0}, std::pair{9, 104.0}}) {
        stockJeans(items);
        openTab(Legs);
        EXPECT_EQ(grid().swipeGrid, range > 0) << items;
        EXPECT_EQ(grid().scroll.range(), range) << items;
        // Leaves Legs, so that opening it again reads the longer stock.
        openTab(Chest);
    }
}

TEST_F(Wardrobe, ASavedPlaceBeyondAShrunkenRowShowsItsEnd) {
    stockJeans(9);
    game.startAsAdult();
    // Nine items allow 104 at most, so a saved -300 is cut to -104. The first item, which rests 4
    // inside the area's left edge, is shifted by the same 104.
    outfitData->cursorTabPos[Legs] = -300;
    enter();
    openTab(Legs);
    EXPECT_EQ(grid().scroll.cursor(), -104);
    EXPECT_EQ(item("legs_jeans0").x, grid().gridAreaLeft + 4 - 104);
}

TEST_F(Wardrobe, OnlyAPressWithinTheRowMovesItAndAHeldItemFreezesIt) {
    game.startAsAdult();
    enter();
    // y grows downwards: top - 20 lies above the row, top + 250 within it.
    const double top = grid().gridAreaTop;

    // Above the row, on the tabs, a swipe moves nothing; beside it, below its top, it does.
    game.drag({600, top - 20}, {200, top - 20});
    game.wait(1);
    EXPECT_EQ(grid().scroll.cursor(), 0);
    game.drag({715, top + 250}, {315, top + 250});
    game.wait(2);
    EXPECT_LT(grid().scroll.cursor(), 0);

    // A finger held still on an item past its delay holds the row, and lets it go when lifted.
    const double held = grid().scroll.cursor();
    // Picks an item well inside the area and in the lower part of the row, so that the finger
    // surely lands on it.
    const ButtonWardrobeUI* inSight = first<ButtonWardrobeUI>([&](const ButtonWardrobeUI& button) {
        return button.y > top + 100 && button.x > grid().gridAreaLeft + 100 && button.x < 450;
    });
    ASSERT_TRUE(inSight);
    const Vec2 onItem = inSight->bounds().centre();
    game.press(onItem);
    game.wait(0.5);
    for (int step = 1; step <= 5; ++step)
        game.move(onItem - Vec2(step * 40, 0));
    // The finger has gone 200 to the left, which would have moved a row that wasn't held.
    EXPECT_EQ(grid().scroll.cursor(), held);
    EXPECT_TRUE(grid().swipeElemPressed);
    game.release();
    game.wait(0.5);
    EXPECT_FALSE(grid().swipeElemPressed);

    // Nor does a swipe under a panel.
    openPanel(game, "lo_settings");
    // The same kind of swipe moved the row before; now the open panel keeps it still.
    game.drag({600, top + 250}, {200, top + 250});
    game.wait(1);
    EXPECT_EQ(grid().scroll.cursor(), held);
}

TEST_F(Wardrobe, IconsAreLoadedOnlyNearTheVisibleRow) {
    game.startAsAdult(60);
    enter();
    const auto loaded = [] {
        std::vector<std::string> ids;
        // Collects ids, so that later checks can look the items up again after the row has moved.
        for (const ButtonWardrobeUI& button : all<ButtonWardrobeUI>())
            if (button.iconSprite)
                ids.push_back(button.modelID);
        return ids;
    };
    // An item counts as near if it overlaps the area widened by 30 on both sides.
    const auto nearTheArea = [&](const ButtonWardrobeUI& button) {
        return button.x + button.width() > grid().gridAreaLeft - 30 &&
               button.x < grid().gridAreaLeft + grid().gridAreaWidth + 30;
    };
    // Looks for an exception in either direction: an icon loaded far away, or one missing close
    // by.
    const auto allNear = [&] {
        return !first<ButtonWardrobeUI>([&](const ButtonWardrobeUI& button) {
            return static_cast<bool>(button.iconSprite) != nearTheArea(button);
        });
    };

    const std::vector<std::string> atStart = loaded();
    EXPECT_LT(static_cast<int>(atStart.size()), count<ButtonWardrobeUI>() / 2);
    EXPECT_TRUE(allNear());

    // While the finger drags the row, what comes into sight waits with the placeholder.
    const double rowY = grid().gridAreaTop + 250;
    game.press({650, rowY});
    for (int step = 1; step <= 10; ++step)
        game.move({650 - step * 50, rowY});
    // The finger is still down after moving 500, and the loaded icons may only be ones that were
    // there at the start.
    for (const std::string& id : loaded())
        EXPECT_TRUE(std::ranges::count(atStart, id) > 0) << id << " was loaded while the row moved";
    // At least one item has come into sight and is marked as waiting for its icon.
    EXPECT_TRUE(first<ButtonWardrobeUI>([](const ButtonWardrobeUI& button) { return button.iconDue; }));
    game.release();
    game.wait(2);
    EXPECT_TRUE(allNear());
    // More swipes than the row needs, so that it surely stops at its end, where the cursor is
    // minus the range.
    for (int swipe = 0; swipe < 10; ++swipe)
        swipeRow(600);
    EXPECT_EQ(grid().scroll.cursor(), -grid().scroll.range());
    EXPECT_TRUE(allNear());
    // Icons are also given back: the items first in sight have lost theirs now that they are far
    // off.
    for (const std::string& id : atStart)
        EXPECT_FALSE(item(id).iconSprite) << id;
}

TEST_F(Wardrobe, BadTabsAndModelsAreLoggedAndShowNothing) {
    game.removeData("panels/wardrobe/tab_legs.ini");
    // Unlike tabListing() this writes no element_index line, and the tab then counts as empty
    // although it lists feet_default.
    game.writeData("panels/wardrobe/tab_feet.ini", "[grid]\nelement_id=BtnClothFeet\nelement_0=feet_default");
    game.removeData("model/wardrobe/head.ini");
    game.writeData("panels/wardrobe/tab_trinket.ini",
                   tabListing("BtnClothTrinket", {"trinket_watch", "trinket_unknown", "trinket_lost"}));
    // One trinket names a picture that doesn't exist, one has no icon entry, and trinket_unknown
    // has no section at all.
    game.writeData(
        "model/wardrobe/trinket.ini",
        "[trinket_watch]\nskin=trinket\\watch\nicon=wardrobe\\watch.png\n[trinket_lost]\nskin=trinket\\chain");
    game.startAsAdult();
    enter();

    const std::pair<Tab, const char*> broken[] = {
        {Legs, "tab_legs.ini no such file"}, {Feet, "WardrobeOpen:: Grid is empty!"}, {Head, "head.ini no such file"}};
    for (const auto& [tab, logged] : broken) {
        // Each fault is met when its tab opens, and the room carries on with an empty row that
        // can't be swiped.
        openTab(tab);
        EXPECT_TRUE(game.logged(logged)) << logged;
        EXPECT_EQ(count<ButtonWardrobeUI>(), 0) << logged;
        EXPECT_FALSE(grid().swipeGrid);
    }

    openTab(Trinket);
    EXPECT_EQ(count<ButtonWardrobeUI>(), 2) << "an id without a section takes no place";
    EXPECT_TRUE(game.logged("WardrobeItemsLoad:: 'icons\\wardrobe\\watch.png' no such file"));
    // A picture that can't be found is replaced by the blank one, so the item can still be seen.
    EXPECT_EQ(item("trinket_watch").icon, "wardrobe\\gfx_iconBlank.png");
    EXPECT_TRUE(item("trinket_watch").iconSprite);
    EXPECT_TRUE(game.logged("WardrobeItemsLoad:: trinket_lost.icon is undefined"));
    // Two items share a column. Had the unknown id kept its place, trinket_lost would have been
    // third and stood one column further on.
    EXPECT_EQ(item("trinket_lost").x, item("trinket_watch").x);
}

// The parameter is the display's size, which has to be known when the Game is built; hence a
// fixture apart from Wardrobe.
class EveryTab : public testing::TestWithParam<engine::Vec2> {
protected:
    Game game{{.displaySize = GetParam()}};
};

TEST_P(EveryTab, ShowsItsItemsWithinThePanelWithTheHeroOnTopAndNothingMissing) {
    game.startAsAdult(60, 100'000);
    enterWardrobe(game);
    const WardrobeGrid& grid = *first<WardrobeGrid>();
    const WardrobeGridTab& tab = *first<WardrobeGridTab>();
    for (const Tab shown : {Chest, Legs, Feet, Head, Trinket, Outfits}) {
        openTab(game, shown);
        EXPECT_GT(count<ButtonWardrobeUI>(), 1) << shown;
        for (const ButtonWardrobeUI& button : all<ButtonWardrobeUI>()) {
            EXPECT_GE(button.y, grid.gridAreaTop) << button.modelID;
            // 30 below the item are left for its price, and 20 more stay free above the bottom of
            // the view.
            EXPECT_LE(button.y + button.height() + 30, viewHeight() - 20) << button.modelID << " and its price";
        }
    }
    const Player& hero = *first<Player>();
    // The hero's y is at his feet and y minus his height at his quiff, so these two checks hold
    // him between the tabs and the purse on either display.
    EXPECT_NEAR(hero.y, tab.y - tab.height(), 1) << "his feet on the tabs";
    EXPECT_GE(hero.y - hero.height(), first<LabelCash>()->y) << "his quiff under the purse";

    // The debug mode tells every item's state.
    isDebugMode = true;
    // The texts appear with the next step. The flag is global, so it is switched off again below
    // to keep it out of later tests.
    game.step();
    EXPECT_TRUE(game.shows("state:2"));
    EXPECT_TRUE(game.shows("outfit_default"));
    isDebugMode = false;
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

// The same width at two heights, since the layout has to find its place between the top and bottom
// of the view.
INSTANTIATE_TEST_SUITE_P(Displays, EveryTab, testing::Values(engine::Vec2{432, 768}, engine::Vec2{432, 960}));

} // namespace

} // namespace tobrik
