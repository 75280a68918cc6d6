/*
 * Reads the baked ini files, and in part the game's own source text, and checks that names given
 * in one place exist in the other. The fixture starts the game, so that gameData, timeManager and
 * the texts are filled, and offers load, shopPages and tiles as common ways into the files. The
 * tests gather names, look each one up, and often check the reverse direction too. Counts stand
 * beside the loops so that a list that came back empty can't pass. Checks are EXPECT where the
 * rest of the run still makes sense, to report many bad entries at once.
 */
#include "core/ini_values.h"
#include "core/texts.h"
#include "core/time_data.h"
#include "engine/files.h"
#include "engine/sprite.h"
#include "minigames/games.h"
#include "services/daily_gift.h"
#include "support/game.h"
#include "ui/item_ui.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace tobrik {
namespace {

namespace fs = std::filesystem;
using engine::Sprite;

/// The tiles of games that are still being made. Each is shown locked in its grid until it lands; take it out of this
/// list when it does.
const std::set<std::string> UnbuiltGames = {};

/// Checks that the baked data agrees with itself and with the code: every name that one file gives is found where it
/// points. Each failure names the file and the entry.
class ShippedData : public GameTest {
protected:
    void SetUp() override { game.step(0); }

    // A file that can't be loaded is recorded as a failure and replaced by an empty one, so the
    // test goes on. Loops over it then simply find no sections.
    static IniFile load(const std::string& name) {
        auto ini = IniFile::load(dataPath(name));
        EXPECT_TRUE(ini) << name;
        return ini.value_or(IniFile());
    }
    static fs::path folder(const std::string& name) { return *engine::systemPath(dataPath(name)); }

    /// The grid pages that the shop's tabs open, by the inventory they sell.
    static std::vector<std::pair<std::string, std::string>> shopPages() {
        const IniFile layouts = load("panels\\layouts.ini");
        std::vector<std::pair<std::string, std::string>> pages;
        for (const std::string& section : layouts.sections()) {
            const std::string name = layouts.text(section, "layoutName");
            // Only these two layouts sell anything. Another section gets an empty inventory, which
            // is fine until it has a key ending in _page; then the check below reports it.
            const std::string inventory = name == "lo_grid_fridge" ? "fridge" : name == "lo_grid_bench" ? "bench" : "";
            for (const std::string& key : layouts.keys(section))
                if (key.ends_with("_page")) {
                    EXPECT_NE(inventory, "") << section << " " << key;
                    // The order matters to the caller, which counts the pages of each inventory to
                    // get the tab number.
                    pages.emplace_back(layouts.text(section, key), inventory);
                }
        }
        return pages;
    }

    /// Every game tile of the grids, as its section of its file.
    struct Tile {
        // The first field holds the path and the section together and is meant for failure
        // messages. The others are kept as text, even picon, which is turned into a number where
        // it is used.
        std::string file, tag, room, element, id, picon;
    };
    static std::vector<Tile> tiles() {
        std::vector<Tile> found;
        // Follows the index of grids to each grid's file and then to its item_ sections. A grid
        // without items is a failure of its own, as it would otherwise add nothing and go
        // unnoticed.
        for (const std::string& grid : load("panels\\gridpanels.ini").numbered("list", "gridpanel_")) {
            const std::string file = "panels\\gridpanels\\" + grid + ".ini";
            const IniFile ini = load(file);
            EXPECT_FALSE(ini.numberedSections("item_").empty()) << file;
            for (const std::string& item : ini.numberedSections("item_"))
                found.push_back({file + " " + item, ini.text(item, "element_gametag"), ini.text(item, "element_room"),
                                 ini.text(item, "element"), ini.text(item, "element_id"),
                                 ini.text(item, "element_picon")});
        }
        return found;
    }
};

bool HasText(const std::string& key) {
    return FindText(key).has_value();
}

/// The sources of the game, read as text.
std::vector<std::string> Sources() {
    std::vector<std::string> sources;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TOBRIK_SOURCES) / "src"))
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") {
            std::ifstream file(entry.path());
            sources.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
    return sources;
}

TEST_F(ShippedData, EveryTextKeyThatTheCodeOrADataFileNamesIsInBothLanguages) {
    std::set<std::string> keys;
    // A whole key written in the code, as "settings#coins". Keys that are put together are checked by what they name.
    const std::regex literal(R"re("([a-z][a-z0-9_-]*#[A-Za-z0-9_]+)"(?!\s*\+))re");
    // Group 1 is the key without its quotes. The lookahead leaves out a literal with a plus sign
    // after it, and the test on the last character leaves out one that ends in an underscore,
    // since both are only the start of a key. The iterators point into source, so it has to be a
    // reference to a string that outlives them.
    for (const std::string& source : Sources())
        for (auto match = std::sregex_iterator(source.begin(), source.end(), literal); match != std::sregex_iterator();
             ++match)
            if (!match->str(1).ends_with('_'))
                keys.insert(match->str(1));
    // Guards the search itself: if the pattern stopped matching, the literals would drop out of
    // the checks below without a failure.
    EXPECT_GT(keys.size(), 50u);

    const IniFile layouts = load("panels\\layouts.ini");
    // A layout's _text may also be plain wording; only one with a hash is looked up.
    for (const std::string& section : layouts.sections())
        for (const std::string& key : layouts.keys(section))
            if (key.ends_with("_text") && layouts.text(section, key).find('#') != std::string::npos)
                keys.insert(layouts.text(section, key));

    for (const std::string inventory : {"fridge", "bench"}) {
        const IniFile items = load("model\\consumables\\" + inventory + ".ini");
        for (const std::string& id : items.sections())
            keys.insert("item#" + id);
    }
    for (const Tile& tile : tiles()) {
        // The name is needed even for a game that isn't built, because its locked tile is still in
        // the grid.
        keys.insert("game-grids#" + tile.tag + "_name");
        // The loading card of a game that is not built can't be reached.
        if (!UnbuiltGames.contains(tile.tag))
            keys.insert("game-desc#" + tile.tag + "_desc");
    }
    const IniFile rewards = load("model\\lvl_rewards.ini");
    for (const std::string& section : rewards.sections())
        if (rewards.has(section, "message"))
            keys.insert(rewards.text(section, "message"));
    for (const auto& [id, key] : timeManager->pushMsg)
        keys.insert(key);

    for (const std::string locale : {"en_US", "pl_PL"}) {
        const IniFile language = load("lang\\" + locale + ".lang");
        for (const std::string& key : keys) {
            // The part before the hash is the section and the rest is the entry: settings#coins is
            // coins under settings. An entry that is there but empty fails like a missing one.
            const std::size_t hash = key.find('#');
            EXPECT_NE(language.text(key.substr(0, hash), key.substr(hash + 1)), "") << locale << " lacks " << key;
        }
    }
    // The game reads only the keys that the index lists.
    for (const std::string& key : keys)
        EXPECT_TRUE(HasText(key)) << key << " is not in lang\\common.lang";
}

TEST_F(ShippedData, ShopPagesDailyGiftsAndLevelRewardsNameItemsThatAreSold) {
    std::map<std::string, IniFile> models;
    for (const std::string inventory : {"fridge", "bench"})
        models[inventory] = load("model\\consumables\\" + inventory + ".ini");

    std::map<std::string, std::set<std::string>> listed;
    std::map<std::string, int> tabs;
    const auto pages = shopPages();
    EXPECT_EQ(pages.size(), 8u);
    for (const auto& [page, inventory] : pages) {
        // An item's page is the tab it is sold on, counted from 1, which the eating achievements count by.
        const int tab = ++tabs[inventory];
        const std::string file = "panels\\pages\\" + page + ".ini";
        const IniFile grid = load(file);
        EXPECT_TRUE(FindElementClass(grid.text("grid", "element_index"))) << file;
        const auto ids = grid.numbered("grid", "element_");
        EXPECT_FALSE(ids.empty()) << file;
        for (const std::string& id : ids) {
            EXPECT_TRUE(models[inventory].hasSection(id)) << file << " names " << id;
            EXPECT_EQ(models[inventory].integer(id, "page"), tab) << file << " " << id;
            // The insertion reports false for an id already there, whether from another page or
            // twice on this one. The sets are kept apart by inventory.
            EXPECT_TRUE(listed[inventory].insert(id).second) << id << " is on two pages";
        }
    }
    // What is for sale is on a page, or the shop could never show it.
    for (const auto& [inventory, items] : models)
        for (const std::string& id : items.sections())
            EXPECT_EQ(items.integer(id, "price") > 0, listed[inventory].contains(id)) << inventory << " " << id;

    // Ranges are numbered from 1 and the first empty one ends the loop, so one that came after a
    // gap would not be checked.
    for (int range = 1; !DailyRewardData(range).empty(); ++range)
        for (const GiftItem& gift : DailyRewardData(range)) {
            // The inventory is read from the id: bench_bidon belongs to bench. A prefix that is no
            // inventory makes the map add an empty file, in which the lookup then fails.
            const std::string id = gift.id;
            EXPECT_TRUE(models[id.substr(0, id.find('_'))].hasSection(id)) << "daily gift " << id;
        }

    const IniFile rewards = load("model\\lvl_rewards.ini");
    int given = 0;
    for (const std::string& section : rewards.sections()) {
        if (!rewards.has(section, "add_item"))
            continue;
        const std::string shop = rewards.text(section, "add_shop");
        // Has to come before the next line, where the square brackets would add an unknown shop
        // and make it look present.
        EXPECT_TRUE(models.contains(shop)) << section;
        EXPECT_TRUE(models[shop].hasSection(rewards.text(section, "add_item"))) << section;
        EXPECT_GT(rewards.integer(section, "add_quantity"), 0) << section;
        ++given;
    }
    EXPECT_GT(given, 10);
}

TEST_F(ShippedData, LayoutsNameElementsGridsAndPicturesThatExist) {
    const IniFile layouts = load("panels\\layouts.ini");
    // The whole key has to match, as mid_0_1 does. Its companions mid_0_1_grid and mid_0_1_picon
    // don't, and are looked up from the cell itself.
    const std::regex cell(R"((top|mid|bot)_\d+_\d+)");
    int cells = 0;
    for (const std::string& section : layouts.sections())
        for (const std::string& key : layouts.keys(section)) {
            if (!std::regex_match(key, cell))
                continue;
            const std::string type = layouts.text(section, key);
            ++cells;
            // A GridUI cell stands for a whole grid, so it is checked by the grid it names;
            // another type must be a class that FindElementClass knows.
            if (type == "GridUI") {
                const std::string grid = layouts.text(section, key + "_grid");
                EXPECT_TRUE(std::ranges::count(load("panels\\gridpanels.ini").numbered("list", "gridpanel_"), grid))
                    << section << " " << key << " names the grid '" << grid << "'";
            } else {
                EXPECT_TRUE(FindElementClass(type)) << section << " " << key << " is a " << type;
            }
            // A shop tab's icon is a frame of the tabs' icons.
            if (layouts.has(section, key + "_picon") && type == "ButtonShopUI") {
                EXPECT_TRUE(Sprite("spr_ShopPageIcon").hasFrame(layouts.integer(section, key + "_picon")))
                    << section << " " << key;
            }
        }
    EXPECT_GT(cells, 50);

    // Whatever any data file calls a picture or a sprite was baked.
    const std::regex sprite(R"(\bspr_\w+)"), icon(R"([\w\\/-]+\.png)");
    // Walks the whole data folder. Files lying in a sprites folder or under skins are left out;
    // the skins are checked bone by bone in their own test.
    for (const auto& entry : fs::recursive_directory_iterator(folder(""))) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".ini" || entry.path().parent_path().filename() == "sprites" ||
            entry.path().string().find("skins") != std::string::npos)
            continue;
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line)) {
            if (line.starts_with(';'))
                continue;
            // With no equals sign, find gives npos, and adding 1 wraps to 0, so the whole line is
            // searched.
            const std::string value = line.substr(line.find('=') + 1);
            for (auto match = std::sregex_iterator(value.begin(), value.end(), sprite); match != std::sregex_iterator();
                 ++match)
                EXPECT_TRUE(Sprite::find(match->str())) << entry.path().filename() << ": " << line;
            for (auto match = std::sregex_iterator(value.begin(), value.end(), icon); match != std::sregex_iterator();
                 ++match)
                EXPECT_TRUE(engine::fileExists(dataPath("icons\\" + match->str())))
                    << entry.path().filename() << ": " << line;
        }
    }
}

TEST_F(ShippedData, EveryTileOpensABuiltGameWithItsPictureOrIsListedAsUnbuilt) {
    const IniFile params = load("model\\games\\params.ini");
    std::set<std::string> tags;
    for (const Tile& tile : tiles()) {
        SCOPED_TRACE(tile.file);
        EXPECT_TRUE(FindElementClass(tile.element));
        EXPECT_TRUE(tags.insert(tile.tag).second) << tile.tag << " has two tiles";
        EXPECT_TRUE(Sprite("spr_" + tile.id).hasFrame(std::atoi(tile.picon.c_str())));

        const auto game = std::ranges::find(MiniGames(), tile.tag, &MiniGame::tag);
        // Exactly one must hold: the game is built, or it is on the list. A finished game that is
        // still listed fails here as well.
        EXPECT_EQ(game == MiniGames().end(), UnbuiltGames.contains(tile.tag)) << tile.tag;
        if (game == MiniGames().end())
            continue;
        EXPECT_EQ(game->room.name, tile.room);
        // The run finds the hooks by these names, made from the tag and from the room.
        const std::string stem = tile.tag.substr(tile.tag.find('_') + 1);
        EXPECT_EQ(game->loadParams.name, "Mini" + stem + "_LoadParams");
        EXPECT_EQ(game->pause.name, "Mini" + tile.room.substr(3) + "_Pause");
        EXPECT_TRUE(game->loadParams.function && game->pause.function);
        // Resuming is optional, but a hook that is there must have the right name; the other two
        // are required.
        EXPECT_TRUE(!game->resume.function || game->resume.name == "Mini" + tile.room.substr(3) + "_Resume");
        EXPECT_TRUE(params.hasSection(tile.tag)) << tile.tag << " has no parameters";
    }
    EXPECT_EQ(tags.size(), 18u);
    const auto boards = load("cfg_services.ini").keys("leaderboards");
    EXPECT_EQ(std::set(boards.begin(), boards.end()), tags) << "a leaderboard for every game, and only those";
    for (const std::string& unbuilt : UnbuiltGames)
        EXPECT_TRUE(tags.contains(unbuilt)) << unbuilt << " has no tile to wait for";
    // The loop over the tiles can't notice a built game that has none, so the games are gone
    // through as well.
    for (const MiniGame& game : MiniGames())
        EXPECT_TRUE(tags.contains(std::string(game.tag))) << game.tag << " has no tile";
}

TEST_F(ShippedData, EverySkinHasItsFileAndAPictureForEachBoneItDresses) {
    const IniFile skins = load("skins\\skins.ini");
    std::set<std::string> bones;
    // An entry's bone is what follows the bar. As this is a set, a bone listed twice would lower
    // the count checked below.
    for (const std::string& entry : skins.numbered("bones", "bone_"))
        bones.insert(entry.substr(entry.find('|') + 1));
    EXPECT_EQ(bones.size(), 15u);
    for (const std::string& skin : skins.numbered("skins", "skin_"))
        EXPECT_TRUE(engine::fileExists(dataPath("skins\\" + skin + "\\skin.ini"))) << skin;

    int checked = 0;
    // Goes two folders deep, part and then skin. A plain file such as skins.ini gets a default
    // iterator, which is the end, so its inner loop is empty.
    for (const auto& part : fs::directory_iterator(folder("skins")))
        for (const auto& skin : part.is_directory() ? fs::directory_iterator(part) : fs::directory_iterator())
            if (skin.is_directory()) {
                const std::string name = part.path().filename().string() + "\\" + skin.path().filename().string();
                const IniFile ini = load("skins\\" + name + "\\skin.ini");
                const auto keys = ini.keys("skin");
                // Only the empty trinket, which takes one off, dresses nothing.
                EXPECT_EQ(std::ranges::any_of(keys, [](const auto& key) { return key.starts_with("bone_"); }),
                          name != "trinket\\blank")
                    << name;
                for (const std::string& key : keys) {
                    if (!key.starts_with("bone_"))
                        continue;
                    // The prefix bone_ has five characters; what follows is both the bone's name
                    // and that of its picture.
                    const std::string bone = key.substr(5);
                    EXPECT_TRUE(bones.contains(bone)) << name << " dresses " << bone;
                    EXPECT_TRUE(fs::exists(skin.path() / (bone + ".png"))) << name << " lacks " << bone;
                }
                ++checked;
            }
    EXPECT_GT(checked, 100);
}

TEST_F(ShippedData, EveryAchievementIsCountedByTheGameAndItsTargetCanBeReached) {
    std::string code;
    for (const std::string& source : Sources())
        code += source;
    // The closing quote is part of the search, so ach_eat isn't taken as found because of
    // ach_eat_. This sees only calls with the name written out; some groups below are searched for
    // as a bare quoted name instead, wherever it stands in the code.
    const auto counted = [&](const std::string& group) {
        return code.find("AchievementsInc(\"" + group + "\"") != std::string::npos;
    };

    std::map<std::string, int> playedIn; // the built games of each place
    for (const Tile& tile : tiles())
        if (!UnbuiltGames.contains(tile.tag))
            ++playedIn[tile.tag.substr(0, tile.tag.find('_'))];

    const IniFile fridge = load("model\\consumables\\fridge.ini"), bench = load("model\\consumables\\bench.ini");
    // Page 0 stands for all pages, as for the wardrobe files and the drinks. An item whose price
    // isn't above 0 doesn't count.
    const auto onSale = [](const IniFile& items, int page) {
        return std::ranges::count_if(items.sections(), [&](const std::string& id) {
            return items.integer(id, "price") > 0 && (page == 0 || items.integer(id, "page") == page);
        });
    };

    // How each group is counted, and whether its target can be reached. A garment counts for its part when it is
    // bought; whether enough are sold for each target is the wardrobe's own test.
    const std::map<std::string, std::function<bool()>> groups = {
        {"ach_runs", [&] { return counted("ach_runs") && !playedIn.empty(); }},
        {"ach_runs_gym", [&] { return code.find("\"ach_runs_gym\"") != std::string::npos && playedIn["Gym"]; }},
        {"ach_runs_toilet",
         [&] { return code.find("\"ach_runs_toilet\"") != std::string::npos && playedIn["Toilet"]; }},
        {"ach_eat", [&] { return counted("ach_eat") && onSale(fridge, 0) > 0; }},
        {"ach_drink", [&] { return code.find("\"ach_drink\"") != std::string::npos && onSale(bench, 0) > 0; }},
        {"ach_eat_p1", [&] { return onSale(fridge, 1) > 0; }},
        {"ach_eat_p2", [&] { return onSale(fridge, 2) > 0; }},
        {"ach_eat_p3", [&] { return onSale(fridge, 3) > 0; }},
        {"ach_eat_p4", [&] { return onSale(fridge, 4) > 0; }},
        {"ach_cloth", [&] { return counted("ach_cloth"); }},
        {"ach_outfit", [&] { return counted("ach_outfit"); }},
        {"ach_chest", [&] { return onSale(load("model\\wardrobe\\chest.ini"), 0) > 0; }},
        {"ach_legs", [&] { return onSale(load("model\\wardrobe\\legs.ini"), 0) > 0; }},
        {"ach_feet", [&] { return onSale(load("model\\wardrobe\\feet.ini"), 0) > 0; }},
        {"ach_head", [&] { return onSale(load("model\\wardrobe\\head.ini"), 0) > 0; }},
        {"ach_trinket", [&] { return onSale(load("model\\wardrobe\\trinket.ini"), 0) > 0; }},
        {"ach_cloth_naked", [&] { return counted("ach_cloth_naked"); }},
        {"ach_photo_share", [&] { return counted("ach_photo_share"); }},
        {"ach_our_games", [&] { return counted("ach_our_games"); }},
        {"ach_grow_kid", [&] { return counted("ach_grow_kid"); }},
        {"ach_grow_adult", [&] { return counted("ach_grow_adult"); }},
    };
    // These three calls put the name together while the game runs, so counted can't find them.
    // They cover the page and garment groups, whose entries above check only what is on sale, and
    // the level groups, which have no entry there.
    EXPECT_NE(code.find("AchievementsInc(\"ach_eat_\" + page)"), std::string::npos);
    EXPECT_NE(code.find("AchievementsInc(\"ach_\" + modelId.substr("), std::string::npos);
    EXPECT_NE(code.find("AchievementsInc(fmt::format(\"ach_lvlup_{}\""), std::string::npos);

    // The names, and the ids with the game service, are kept for exactly the tags in play.
    const auto tagList = load("model\\achievements\\tags.ini").numbered("tags", "el_");
    const std::set<std::string> tags(tagList.begin(), tagList.end());
    const IniFile info = load("model\\achievements\\info.ini");
    const auto& named = info.sections();
    const auto ids = load("cfg_services.ini").keys("achievements");
    EXPECT_EQ(std::set(named.begin(), named.end()), tags);
    EXPECT_EQ(std::set(ids.begin(), ids.end()), tags);

    ASSERT_EQ(gameData->achievs.size(), tags.size());
    for (const auto& [tag, achievement] : gameData->achievs) {
        if (achievement.group.starts_with("ach_lvlup_")) {
            // Counted on reaching a level of five or a multiple of ten.
            const int level = std::stoi(achievement.group.substr(10));
            // The prefix ach_lvlup_ has ten characters, so ach_lvlup_20 gives 20. Levels 5 and 20
            // pass, 15 doesn't, and one above the cap fails because it can't be reached.
            EXPECT_TRUE(level <= gameData->lvlCap && (level == 5 || level % 10 == 0)) << tag;
            continue;
        }
        const auto group = groups.find(achievement.group);
        // An assertion, because the next line goes through the iterator, and the end has nothing
        // to call.
        ASSERT_NE(group, groups.end()) << tag << " is in a group that nothing counts";
        EXPECT_TRUE(group->second()) << tag;
    }
}

} // namespace
} // namespace tobrik
