/*
 * Compares the wardrobe's data files with one another without playing the game: the tabs'
 * listings, the models' sections, the pictures and skins on disk, and the targets of the
 * achievements. The first two tests check the same agreement from opposite ends, from the listings
 * to the files and from the pictures back to the listings. The last one does sums over prices.
 */
#include "engine/ini.h"
#include "harness/harness.h"
#include "services/achievement_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace engine;

namespace {

/// Checks that the shipped tabs, models and baked clothes agree with each other.
class WardrobeStock : public testing::Test {
protected:
    void SetUp() override { game.step(0); }

    static IniFile load(const std::string& name) { return IniFile::load(dataPath(name + ".ini")).value(); }
    static IniFile models(const std::string& category) { return load("model\\wardrobe\\" + category); }
    /// The highest target of the achievements of that group.
    static int target(const std::string& group) {
        int highest = 0;
        for (const std::string& tag : load("model\\achievements\\tags").numbered("tags", "el_"))
            if (const auto achievement = tobrik::AchievementsData(tag, IniFile()); achievement.group == group)
                highest = std::max(highest, achievement.target);
        // A misspelt group would yield 0, and the comparisons with the target would then hold for
        // nothing.
        EXPECT_GT(highest, 0) << group;
        return highest;
    }

    harness::Harness game{{.rooms = {{"empty"}}}};
};

TEST_F(WardrobeStock, EveryItemIsListedAndHasItsPictures) {
    for (const std::string category : {"chest", "legs", "feet", "head", "trinket", "outfits"}) {
        const IniFile items = models(category);
        const auto listed = load("panels\\wardrobe\\tab_" + category).numbered("grid", "element_");
        // Multisets ignore the order but keep duplicates, so an item listed twice fails as surely
        // as one left out.
        EXPECT_EQ(std::multiset(listed.begin(), listed.end()),
                  std::multiset(items.sections().begin(), items.sections().end()));

        for (const std::string& id : items.sections()) {
            EXPECT_TRUE(fileExists(dataPath("icons\\" + items.text(id, "icon")))) << id;
            // Outfits are put together from parts, so like trinket_blank they are checked for
            // their icon but not for a skin.
            if (category == "outfits" || id == "trinket_blank")
                continue;
            // The skin's folder follows from the id: chest_pizza loses "chest_" and becomes
            // chest\pizza.
            const std::string skin = category + '\\' + id.substr(category.size() + 1);
            EXPECT_EQ(items.text(id, "skin"), skin);
            EXPECT_TRUE(fileExists(dataPath("skins\\" + skin + "\\skin.ini"))) << id;
        }
    }
}

TEST_F(WardrobeStock, EveryGarmentThatIsBakedIsInATab) {
    std::set<std::string> listed;
    for (const std::string category : {"chest", "legs", "feet", "head", "trinket", "outfits"})
        for (const std::string& id : load("panels\\wardrobe\\tab_" + category).numbered("grid", "element_"))
            listed.insert(id);

    int baked = 0;
    for (const auto& icon : std::filesystem::directory_iterator(*systemPath(dataPath("icons\\wardrobe")))) {
        const std::string id = icon.path().stem().string();
        // Pictures that begin with gfx_ belong to no garment and are left out of the count.
        if (!id.starts_with("gfx_")) {
            EXPECT_TRUE(listed.contains(id)) << id;
            ++baked;
        }
    }
    // The loop has shown that each picture is listed; equal numbers then show that no listed id
    // lacks one.
    EXPECT_EQ(baked, static_cast<int>(listed.size()));
}

TEST_F(WardrobeStock, EveryAchievementCanBeEarnedWhateverIsBoughtFirst) {
    const IniFile outfits = models("outfits");
    std::set<std::string> pieces;
    int outfitsOnSale = 0;
    for (const std::string& id : outfits.sections()) {
        // Outfits without a price stay out, and so do their pieces.
        if (outfits.integer(id, "price") <= 0)
            continue;
        ++outfitsOnSale;
        for (const std::string& key : outfits.keys(id))
            if (key.starts_with("part_"))
                pieces.insert(outfits.text(id, key));
    }
    EXPECT_GE(outfitsOnSale, target("ach_outfit"));

    int total = 0;
    for (const std::string part : {"chest", "legs", "feet", "head", "trinket"}) {
        const IniFile items = models(part);
        int soldSingly = 0;
        // Piece and outfit must point at each other: chest_chef names outfit_chef, whose
        // part_chest names chest_chef again. For an item outside the priced outfits the lookup
        // must not lead back to its own id.
        for (const std::string& id : items.sections()) {
            // A piece that didn't name its outfit would be given away.
            EXPECT_EQ(outfits.text(items.text(id, "outfit"), "part_" + part) == id, pieces.contains(id)) << id;
            // Adds one for an item that has a price and belongs to no priced outfit.
            soldSingly += items.integer(id, "price") > 0 && !pieces.contains(id);
        }
        // This is the worst case. A player who buys the outfits first owns their pieces without
        // having them counted, so the items sold singly must reach the target alone.
        EXPECT_GE(soldSingly, target("ach_" + part)) << part;
        total += soldSingly;
    }
    EXPECT_GE(total, target("ach_cloth"));
}

} // namespace
