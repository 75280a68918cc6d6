/*
 * Plays the inventory as a finger would: a test writes a small item file, starts the game, drags
 * items to the hero or beside him, and then reads the needs, the stock, the sounds and the log.
 * Where startWith() is used the needs stand at 50, so an expected number is 50 plus what the item
 * did. The item file is written before the game starts, and userData is changed only after that.
 */
#include "core/focus.h"
#include "core/needs.h"
#include "core/sound.h"
#include "home/flat/btn_room_action.h"
#include "home/home_test.h"
#include "home/items/inv_drag_sprite.h"
#include "home/items/inv_grid.h"
#include "home/items/inv_grid_item.h"
#include "home/items/inventory.h"
#include "home/progress/label_character.h"

namespace tobrik {

using enum InventoryType;

class Items : public HomeTest {
protected:
    /// An adult with every need at half, and this fridge file.
    void startWith(std::string_view fridgeModels) {
        game.writeData("model/consumables/fridge.ini", fridgeModels);
        game.startAsAdult();
        for (const Need need : AllNeeds)
            SetNeed(need, 50);
    }
    // Shortcuts are InvGridItem instances too, so they are left out to keep the ids to real items.
    // The order is the one all() gives, which the scrolling test takes as the order of the list.
    static std::vector<std::string> listed() {
        std::vector<std::string> ids;
        for (const InvGridItem& entry : all<InvGridItem>())
            if (!entry.isShortcut())
                ids.push_back(entry.identity());
        return ids;
    }
};

TEST_F(Items, AnItemChangesTheNeedsAsItsModelSays) {
    // An empty place counts as 0 and a need stops at its maximum: 50 + 80 ends at 100. BOOST works
    // in percent of the maximum, so 10 on a Food maximum of 200 adds 20 and gives 70. A list of
    // two values, or the type in small letters, leaves the needs alone, yet the item is still
    // eaten and pays its experience.
    const std::pair<const char*, PerNeed<double>> cases[] = {
        {"value=7.5| -5|+15||80", {57.5, 45, 65, 50, 100}},
        {"type=BOOST\nvalue=10|-10|0|0|0", {70, 40, 50, 50, 50}},
        {"value=10|-20", {50, 50, 50, 50, 50}},
        {"type=basic\nvalue=10|0|0|0|0", {50, 50, 50, 50, 50}},
    };
    std::string models;
    for (std::size_t index = 0; index < std::size(cases); ++index)
        models += "[i" + std::to_string(index) + "]\nexperience=3\n" + cases[index].first + "\n";
    startWith(models);
    userData->needsMax[Need::Food] = 200;

    int eaten = 0;
    for (const auto& [model, expected] : cases) {
        for (const Need need : AllNeeds)
            SetNeed(need, 50);
        // The counter goes up here, so the checks below already include this item: after the first
        // one they expect 3 experience and one sound.
        give(Fridge, "i" + std::to_string(eaten++));
        EXPECT_EQ(userData->needs.elements, expected.elements) << model;
        EXPECT_EQ(userData->experience, 3 * eaten);
        EXPECT_EQ(timesPlayed("snd_Eat"), eaten);
        EXPECT_FALSE(exists<InvGrid>()) << "the last unit closes the panel";
    }
}

TEST_F(Items, AMissOrAnUnknownItemUsesNothingUp) {
    startWith("[bun]\nvalue=10|0|0|0|0");
    AddConsumable(Fridge, "bun", 1);
    AddConsumable(Fridge, "mystery", 1);
    // Three refusals, each for its own reason: an item without a model, a drop that misses the
    // hero, and a drop back on the item's own entry.
    dragOut("mystery");
    dragOut("bun", Vec2(600, 300));
    dragOut("bun", the<InvGridItem>("bun").middle());

    EXPECT_EQ(timesPlayed(RefuseSound), 3);
    EXPECT_TRUE(game.logged("SpawnInventoryGrid:: 'mystery' has no section in model\\consumables\\fridge.ini"));
    EXPECT_EQ(CountInventory(Fridge), 2);
    EXPECT_EQ(GetNeed(Need::Food), 50);
    EXPECT_FALSE(FocusCheck()) << "an item put back on its own entry must not keep the focus";
    game.tapKey(Key::Back);
    game.wait(0.5);
    EXPECT_FALSE(exists<InvGrid>());
}

TEST_F(Items, ALongListScrollsUntilEnoughOfItIsEaten) {
    std::string models;
    for (const auto& [id, food] : {std::pair{"a", 30}, {"b", 10}, {"c", 50}, {"d", 20}, {"e", 40}, {"none", 1}})
        models += std::string("[") + id + "]\nvalue=" + std::to_string(food) + "|0|0|0|0\n";
    startWith(models);
    userData->invFridge = {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}, {"e", 1}, {"none", 0}};
    tap<BtnRoomAction>();
    // Sorted by the food they give, 10 to 50, not by id or by the order in the inventory; "none"
    // has a count of 0 and gets no entry.
    EXPECT_EQ(listed(), (std::vector<std::string>{"b", "d", "a", "e", "c"}));

    const double firstSlot = the<InvGridItem>("b").y;
    const Vec2 start = the<InvGridItem>("e").middle();
    // A vertical drag that begins on an entry must scroll the list, neither picking the item up
    // nor changing the room.
    game.drag(start, start - Vec2(0, 300));
    EXPECT_FALSE(IsItemInHand());
    game.wait(2);
    EXPECT_TRUE(the<InvGrid>().swipeGridArea.contains(the<InvGridItem>("c").middle()));
    EXPECT_EQ(userData->roomActive, Need::Food);

    // Four entries fit without scrolling, so the list returns to its first slot and "e" moves up
    // from the fourth row to the third, two steps below "b".
    dragOut("a");
    EXPECT_FALSE(the<InvGrid>().swipeGrid);
    EXPECT_EQ(the<InvGridItem>("b").y, firstSlot);
    EXPECT_EQ(the<InvGridItem>("e").y - firstSlot, 2 * (the<InvGridItem>("d").y - firstSlot));
}

TEST_F(Items, OneBuffOfEachKindRunsUntilItsTimeIsUp) {
    game.writeData("model/consumables/bench.ini", "[gum]\ntype=BUFF\ntarget=EXPERIENCE\nvalue=50|90\n"
                                                  "[clover]\ntype=BUFF\ntarget=GOLD\nvalue=10|-120\n"
                                                  "[dud]\ntype=BUFF\nvalue=10|10");
    game.startAsAdult();
    goTo(Need::Respect);
    for (const char* id : {"clover", "gum", "gum", "dud"})
        give(Bench, id);
    // A used up item keeps its entry with 0. The second gum stays because an experience buff is
    // running, and the dud stays because it names no target.
    EXPECT_EQ(userData->invBench, (Inventory{{"clover", 0}, {"gum", 1}, {"dud", 1}}));
    EXPECT_TRUE(game.logged("EXPERIENCE buff already active"));
    EXPECT_EQ(the<LabelCharacter>().buffIco, (std::vector{BuffKind::Experience, BuffKind::Gold}));

    // The buff's time runs on through the restart: after 89 of its 90 minutes 100 still becomes
    // 150, and two minutes later the bonus is gone while the gold buff lasts.
    game.restart(89 * 60);
    EXPECT_EQ(CalculateReward(BuffKind::Experience, 100), 150);
    game.away(2 * 60);
    EXPECT_EQ(CalculateReward(BuffKind::Experience, 100), 100);
    EXPECT_EQ(the<LabelCharacter>().buffIco, std::vector{BuffKind::Gold});
}

TEST_F(Items, AKidGetsTheSameFromAnyMealAndNothingFromABuff) {
    game.writeData("model/consumables/fridge.ini",
                   "[crumb]\nvalue=1|0|0|0|0\n[gum]\ntype=BUFF\ntarget=GOLD\nvalue=50|90");
    game.startAsKid();
    userData->ageAdvReq.game = 0;
    SetNeed(Need::Food, 0);
    give(Fridge, "gum");
    EXPECT_EQ(CountOwned(Fridge, "gum"), 1);

    // The model says 1, but a kid's meal brings Food from 0 to 30 and counts as one meal towards
    // growing up.
    give(Fridge, "crumb");
    EXPECT_EQ(GetNeed(Need::Food), 30);
    EXPECT_EQ(GetNeed(Need::Energy), 80);
    EXPECT_EQ(userData->experience, 74);
    EXPECT_EQ(userData->ageAdvReq.food, 1);
}

} // namespace tobrik
