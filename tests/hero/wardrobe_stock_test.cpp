#include "engine/ini.h"
#include "harness/harness.h"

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

    harness::Harness game{{.rooms = {{"empty"}}}};
};

TEST_F(WardrobeStock, EveryItemIsListedAndHasItsPictures) {
    for (const std::string category : {"chest", "legs", "feet", "head", "trinket", "outfits"}) {
        const IniFile items = models(category);
        const auto listed = load("panels\\wardrobe\\tab_" + category).numbered("grid", "element_");
        EXPECT_EQ(std::multiset(listed.begin(), listed.end()),
                  std::multiset(items.sections().begin(), items.sections().end()));

        for (const std::string& id : items.sections()) {
            EXPECT_TRUE(fileExists(dataPath("icons\\" + items.text(id, "icon")))) << id;
            if (category == "outfits" || id == "trinket_blank")
                continue;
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
        if (!id.starts_with("gfx_")) {
            EXPECT_TRUE(listed.contains(id)) << id;
            ++baked;
        }
    }
    EXPECT_EQ(baked, static_cast<int>(listed.size()));
}

TEST_F(WardrobeStock, EveryAchievementCanBeEarnedWhateverIsBoughtFirst) {
    const IniFile outfits = models("outfits");
    std::set<std::string> pieces;
    int outfitsOnSale = 0;
    for (const std::string& id : outfits.sections()) {
        if (outfits.integer(id, "price") <= 0)
            continue;
        ++outfitsOnSale;
        for (const std::string& key : outfits.keys(id))
            if (key.starts_with("part_"))
                pieces.insert(outfits.text(id, key));
    }
    EXPECT_GE(outfitsOnSale, 9);

    const std::map<std::string, int> targets{{"chest", 30}, {"legs", 25}, {"feet", 10}, {"head", 10}, {"trinket", 20}};
    int total = 0;
    for (const auto& [part, target] : targets) {
        const IniFile items = models(part);
        int soldSingly = 0;
        for (const std::string& id : items.sections()) {
            // A piece that didn't name its outfit would be given away.
            EXPECT_EQ(outfits.text(items.text(id, "outfit"), "part_" + part) == id, pieces.contains(id)) << id;
            soldSingly += items.integer(id, "price") > 0 && !pieces.contains(id);
        }
        EXPECT_GE(soldSingly, target) << part;
        total += soldSingly;
    }
    EXPECT_GE(total, 100);
}

} // namespace
