/*
 * Lets a bot live in the game day after day and judges by the outcome whether food, coins and
 * levels are in balance. For a day the test adds a Day, calls visit() at the hours of VisitHours
 * and jumps the clock between them with restart(). The helpers write what happens into today(), so
 * a Day must exist before visit() runs. An ASSERT leaves just the method it stands in, hence the
 * questions to HasFatalFailure(). The limits are checked after the table is printed, so a failed
 * run still shows its days.
 */
#include "core/dates.h"
#include "core/game_data.h"
#include "core/loading_room.h"
#include "core/mini_data.h"
#include "core/needs.h"
#include "core/outfit_data.h"
#include "core/room_fades.h"
#include "core/time_data.h"
#include "harness/shortcuts.h"
#include "hero/wardrobe/btn_wardrobe_back.h"
#include "hero/wardrobe/button_wardrobe_ui.h"
#include "hero/wardrobe/wardrobe_grid_tab.h"
#include "home/flat/btn_room_action.h"
#include "home/flat/btn_wardrobe.h"
#include "home/home_test.h"
#include "home/items/inv_grid.h"
#include "home/items/inv_grid_item.h"
#include "home/items/inventory.h"
#include "home/items/item_model.h"
#include "home/shop/button_shop_ui.h"
#include "minigames/all_games.h"
#include "minigames/games.h"
#include "minigames/run_controls.h"
#include "services/daily_rewards.h"
#include "ui/btn_grid_close.h"
#include "ui/button_ui.h"
#include "ui/grid_controller.h"
#include "ui/ui.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

// A player who comes three times a day for a month, from a new baby, and looks after the hero as a sensible person
// would. The days it plays are TOBRIK_MONTH_DAYS, or a shortened month; the table of the days is printed either way.
namespace tobrik {

namespace {

constexpr int ShortMonth = 10; ///< Two of the daily gift's five-day chains.
// Must rise within a day, as the gaps between them become the time that passes. The places matter
// too: the first sets the clock at the start, the second is when he shops for clothes, the third
// is when he goes to bed.
constexpr int VisitHours[] = {8, 13, 21};
constexpr int GamesAVisit = 3;
constexpr double SecondsAGame = 60;
/// He never goes more days than this without a new level.
constexpr int MostDaysForALevel = 4;
/// What he keeps back for food when he shops for clothes.
constexpr int FoodMoney = 60;

// Text that is no number reads as 0 and is raised to 1, so a mistyped or negative value plays a
// single day, while an unset variable plays the short month.
int monthDays() {
    const char* days = std::getenv("TOBRIK_MONTH_DAYS");
    return days ? std::max(1, std::atoi(days)) : ShortMonth;
}

// One row of the table. Level, experience, money and needs are written once by endDay(); the rest
// gathers during the visits. A day cut short by a failure keeps zeros in the former.
struct Day {
    int level = 0;
    int experience = 0;
    int money = 0;
    int richLimit = 0;        ///< What everything that he could still buy at his level costs.
    // Starts far below any real difference, so the first noteRiches() of the day replaces it.
    int richest = -1'000'000; ///< The most by which his coins passed that in a visit.
    // In percent of each need's maximum, not in points.
    PerNeed<double> needs;
    // Item and clothes ids in the order he bought them, mixed with notes such as "gift +50".
    std::vector<std::string> bought;
    int games = 0;
    int coinsPaid = 0;
    int expPaid = 0;
    std::vector<std::string> stuck; ///< The visits in which no game was open to him.
};

// The whole box has to be inside, edges included. A card that is cut off by a single pixel counts
// as out of reach.
bool inView(const Instance& instance) {
    const auto box = instance.bounds();
    return box.left >= 0 && box.top >= 0 && box.right <= viewSize().x && box.bottom <= viewSize().y;
}

// The button the guide points at now, or null if there is none, which sends followTutorial() on to
// its other choices.
const ButtonSingleImage* guided() {
    return first<ButtonSingleImage>([](const ButtonSingleImage& button) { return button.guideEnabled; });
}

class Month : public HomeTest {
protected:
    void SetUp() override {
        // The first visit is at eight in the morning.
        game.kill(VisitHours[0] * 3600 - harness::DefaultClock % SecondsPerDay);
        game.startAsBaby();
        // The models of the different inventories share one map, so an id found in two files keeps
        // the model read last.
        for (const InventoryType type : valuesOf<InventoryType>()) {
            const IniFile models = *LoadItemModels(type);
            for (const std::string& id : models.sections())
                items[id] = *ReadItemModel(models, id);
        }
        for (const char* part : {"chest", "legs", "feet", "head", "trinket", "outfits"}) {
            const IniFile models = *IniFile::load(dataPath(std::string("model\\wardrobe\\") + part + ".ini"));
            // Clothes without a price can't be bought and would distort what he could still spend,
            // so they stay out of the map.
            for (const std::string& id : models.sections())
                if (models.integer(id, "price") > 0)
                    clothes[id] = {models.integer(id, "reqlvl"), models.integer(id, "price")};
        }
    }

    // Needs a day in the list. The reference is good until the next day is added, since the vector
    // may move its elements then.
    Day& today() { return days.back(); }

    void closePanels() {
        // One panel may uncover another, so it looks again after a tap. The bound ends the loop if
        // a panel refuses to close.
        for (int panels = 0; panels < 5 && exists<BtnGridClose>(); ++panels)
            tap<BtnGridClose>();
        game.wait(0.5);
    }

    // A purchase lowers this by the price just as it lowers his coins, so shopping for clothes
    // doesn't change how far he is from being rich. With 500 coins and 400 left to buy he is 100
    // over, and still 100 over after paying 100. A new level can raise it.
    int richLimit() const {
        int total = 0;
        for (const auto& [id, cloth] : clothes)
            if (cloth.first <= userData->level && std::ranges::count(outfitData->iUnlocked, id) == 0)
                total += cloth.second;
        return total;
    }

    // Eating and drinking.

    /// Buys in the shop of the room he is in, from the first page that has something for the need that he can pay
    /// and see, what gives most of it, and enough of it to make up that much. Leaves the shop closed.
    void buy(Need need, double deficit) {
        // The room's button can bring up the inventory or a grid, so it is tapped only when
        // neither is open. From the inventory the shop is one more tap away.
        if (!exists<InvGrid>() && !exists<GridController>())
            tap<BtnRoomAction>();
        if (exists<InvGrid>())
            tap<InvGridItem>("OpenShop");
        const auto pages = need == Need::Food     ? std::vector<std::string>{"page_food1", "page_food2"}
                           : need == Need::Energy ? std::vector<std::string>{"page_alko2"}
                                                  : std::vector<std::string>{"page_alko1"};
        for (const std::string& page : pages) {
            if (!find<ButtonShopUI>(page))
                break;
            tap<ButtonShopUI>(page);
            // The way back to the tabs stands over the bottom of the list.
            double bottom = viewHeight();
            for (const ButtonShopUI& card : all<ButtonShopUI>())
                if (card.identity().ends_with("_back"))
                    bottom = std::min(bottom, card.bounds().top);
            const ButtonShopUI* best = nullptr;
            for (const ButtonShopUI& card : all<ButtonShopUI>()) {
                const auto item = items.find(card.identity());
                // Tabs and back buttons are ButtonShopUI too, but have no item model and drop out
                // at the first test. The gain above 0 also keeps the division below from dividing
                // by zero.
                if (item == items.end() || gain(item->first, need) <= 0 || !inView(card) ||
                    card.bounds().bottom > bottom || item->second.requirement > userData->level ||
                    item->second.price > userData->money)
                    continue;
                if (!best || gain(item->first, need) > gain(best->identity(), need))
                    best = &card;
            }
            if (best) {
                // Copied before the tap, since the shop may rebuild its cards; for the same reason
                // the loop looks the card up again each time.
                const std::string id = best->identity();
                const int price = items.at(id).price;
                // One more than the whole number that fits, between 1 and 4: a deficit of 45 with
                // a gain of 20 gives 2 + 1 = 3, a deficit of 100 with a gain of 10 gives 11 and is
                // cut to 4. A negative deficit still buys one.
                const int quantity = std::clamp(static_cast<int>(deficit / gain(id, need)) + 1, 1, 4);
                game.tap(*best);
                game.wait(0.3);
                for (int bought = 0; bought < quantity && userData->money >= price; ++bought) {
                    const auto* card = find<ButtonShopUI>(id);
                    const int before = userData->money;
                    if (!card)
                        break;
                    game.tap(*card);
                    game.wait(0.5);
                    // The coins tell whether the tap bought anything. A tap that cost nothing uses
                    // up a round but isn't noted.
                    if (userData->money < before)
                        today().bought.push_back(id);
                }
                break;
            }
            // Nothing suitable on this page, so back to the tabs, where the next page can be
            // found.
            game.tapKey(Key::Back);
            game.wait(0.5);
        }
        closeShop();
    }

    // Back is pressed only while a grid is open, so this can be called when nothing is. An open
    // page may need one press to reach the tabs and another to leave the shop.
    void closeShop() {
        CloseInventoryGrid();
        for (int panels = 0; panels < 3 && exists<GridController>(); ++panels) {
            game.tapKey(Key::Back);
            game.wait(0.5);
        }
    }

    /// The value of an item for that need, 0 if it gives none.
    double gain(const std::string& id, Need need) const {
        const auto found = items.find(id);
        // Items with a target are buffs and fill no need. The size test protects the index: a list
        // of two values has nothing at place 4.
        if (found == items.end() || found->second.target || std::ssize(found->second.value) <= indexOf(need))
            return 0;
        return std::max(0.0, found->second.value[indexOf(need)]);
    }

    /// Of what the open inventory shows, what fills the need most.
    const InvGridItem* bestShown(Need need, const std::set<std::string>& refused) const {
        // The pointer leads to an entry on the screen, so take what you need from it before the
        // next drag. On a tie the first entry stays.
        const InvGridItem* best = nullptr;
        for (const InvGridItem& item : all<InvGridItem>())
            if (gain(item.identity(), need) > 0 && inView(item) && !refused.contains(item.identity()) &&
                (!best || gain(item.identity(), need) > gain(best->identity(), need)))
                best = &item;
        return best;
    }

    /// Feeds him, or gives him a drink, until the need is above that share or he has nothing more to give.
    void fill(Need need, double share, InventoryType type) {
        // Drinks for Energy are kept with those for Respect, so everything but the fridge sends
        // him to the Respect room.
        const Need room = type == InventoryType::Fridge ? Need::Food : Need::Respect;
        // Items that stayed in stock after a drag. Without this list the next try would pick the
        // same best item again.
        std::set<std::string> refused;
        for (int tries = 0; tries < 6 && GetNeedShare(need) < share; ++tries) {
            goTo(room);
            if (!exists<InvGrid>() && !exists<GridController>())
                tap<BtnRoomAction>();
            const InvGridItem* item = exists<InvGrid>() ? bestShown(need, refused) : nullptr;
            if (!item) {
                const int money = userData->money;
                // Aims 30 points of share above the goal so that he doesn't shop again at once:
                // for a share of 0.5, a maximum of 100 and a need at 20 it asks for 80 - 20 = 60.
                buy(need, (share + 0.3) * userData->needsMax[need] - GetNeed(need));
                // If no coins were spent, another round would find the same shop and the same
                // purse, so he gives up.
                if (userData->money == money)
                    break;
                continue;
            }
            const std::string id = item->identity();
            const int owned = CountOwned(type, id);
            dragOut(id);
            if (CountOwned(type, id) == owned)
                refused.insert(id);
        }
        CloseInventoryGrid();
        closeShop();
        game.wait(0.5);
    }

    // Energy is left alone in the evening because he goes to bed at the end of that visit. Energy
    // and Respect wait until they are below 0.3 and are then filled well past it, so he doesn't
    // drink at every small drop.
    void care(bool evening) {
        fill(Need::Food, 0.5, InventoryType::Fridge);
        if (!evening && GetNeedShare(Need::Energy) < 0.3)
            fill(Need::Energy, 0.5, InventoryType::Bench);
        if (userData->isAdult() && GetNeedShare(Need::Respect) < 0.3)
            fill(Need::Respect, 0.6, InventoryType::Bench);
    }

    // Games.

    struct Tile {
        // Plain copies of the button's values, because the buttons are gone once tiles() closes
        // the panel.
        std::string tag;
        int requirement;
        bool isGym;
    };

    /// The tiles of both panels that a bot can play.
    std::vector<Tile> tiles() {
        std::vector<Tile> found;
        const std::vector<GameUnderTest> tested = AllGames();
        for (const char* layout : {"lo_grid_gym", "lo_grid_toilet"}) {
            if (!harness::openLayout(game, layout))
                continue;
            for (const ButtonUI& tile : all<ButtonUI>()) {
                // A tile needs both a bot and a registered game. playGame() relies on this when it
                // uses the bot it looks up without testing for the end of the list.
                const bool playable = std::ranges::count(tested, tile.gameTag, &GameUnderTest::tag) &&
                                      std::ranges::count(MiniGames(), tile.gameTag, &MiniGame::tag);
                if ((tile.role == ButtonUI::Role::GymTile || tile.role == ButtonUI::Role::ToiletTile) && playable)
                    found.push_back({tile.gameTag, tile.requirement, tile.role == ButtonUI::Role::GymTile});
            }
            closeShop();
        }
        return found;
    }

    bool passes(const Tile& tile) const {
        return userData->level >= tile.requirement && CheckLimitQuietly(tile.isGym ? "limit_gym" : "limit_toilet");
    }

    // Every need has to reach its minimum share: a minimum of 10 percent with a maximum of 200
    // asks for 20 points. An unknown limit name throws from at().
    static bool CheckLimitQuietly(std::string_view limit) {
        const NeedLimit& needs = gameData->limitGrid.at(std::string(limit));
        return std::ranges::all_of(AllNeeds, [&](Need need) {
            return GetNeed(need) >= userData->needsMax[need] * needs.minimumPercent[indexOf(need)] / 100;
        });
    }

    /// The next game he plays: of the kind whose need is lower, the one he played least.
    std::optional<Tile> choose(const std::vector<Tile>& all) {
        const bool gymFirst = GetNeedShare(Need::Gym) <= GetNeedShare(Need::Toilet);
        std::optional<Tile> chosen;
        for (const Tile& tile : all) {
            if (!passes(tile))
                continue;
            // False sorts before true, so the kind comes first and the count decides within it.
            // With Gym at 40 percent and Toilet at 60, a gym tile played five times still goes
            // before a toilet tile never played. Equal ranks keep the earlier tile.
            const auto rank = [&](const Tile& each) { return std::pair(each.isGym != gymFirst, played[each.tag]); };
            if (!chosen || rank(tile) < rank(*chosen))
                chosen = tile;
        }
        return chosen;
    }

    void playGame(const Tile& tile) {
        goTo(tile.isGym ? Need::Gym : Need::Toilet);
        tap<BtnRoomAction>();
        const ButtonUI* button = find<ButtonUI>(tile.tag);
        ASSERT_NE(button, nullptr) << tile.tag << " in " << panelName() << " of " << indexOf(userData->roomActive);
        // A tile outside the view can't be tapped, so the harness starts that game, after the
        // panel is closed.
        if (inView(*button)) {
            game.tap(*button);
        } else {
            closeShop();
            ASSERT_TRUE(harness::launch(game, tile.tag));
        }
        ASSERT_TRUE(game.runUntil([] {
            return exists<LoadingRoomController>() && first<LoadingRoomController>()->loaded;
        })) << tile.tag;
        // Space is pressed only once the loading room reports that it is loaded, and the bot
        // begins only when the game runs.
        game.tapKey(Key::Space);
        ASSERT_TRUE(game.runUntil([] { return miniData->isRunning(); })) << tile.tag;

        const std::vector<GameUnderTest> tested = AllGames();
        const auto bot = std::ranges::find(tested, tile.tag, &GameUnderTest::tag)->makeBot();
        bot->playFor(game, SecondsAGame);
        // Lifts whatever the bot still holds, so it can't disturb the taps that follow. Back is
        // needed only if the game outlasted the bot's time.
        game.release();
        if (miniData->isRunning())
            game.tapKey(Key::Back);
        game.wait(2);
        ASSERT_FALSE(miniData->isRunning()) << tile.tag;
        // Counted and paid here, before the way home, and only for a game that really ended.
        ++played[tile.tag];
        ++today().games;
        today().coinsPaid += miniData->coinsEarned;
        today().expPaid += miniData->expEarned;

        tap<ButtonUI>("BtnUIMiniReturn");
        game.goHome();
        closeShop();
    }

    // The age stages before he is grown up, as the tutorial leads them.

    void followTutorial() {
        // Each step acts on what is on the screen now, and the order of the branches matters: an
        // open panel is dealt with before the guide's button, and he waits only when there is
        // nothing to do. The bound turns a stuck tutorial into a failure instead of an endless
        // run.
        for (int steps = 0; steps < 80 && !userData->isAdult(); ++steps) {
            const std::string panel = panelName();
            if (panel == "lo_grid_toilet" || panel == "lo_grid_gym") {
                // tiles() closes the panel that was open; playGame() opens it again through the
                // room.
                const auto all = tiles();
                const auto tile = choose(all);
                ASSERT_TRUE(tile) << "a kid must find a game that he may play";
                playGame(*tile);
            } else if (panel == "lo_grid_fridge") {
                closeShop();
                fill(Need::Food, 1, InventoryType::Fridge);
                if (exists<GridController>())
                    closeShop();
            } else if (exists<InvGrid>() && !userData->invFridge.empty()) {
                dragOut(userData->invFridge.begin()->first);
            } else if (const ButtonSingleImage* button = guided()) {
                game.tap(*button);
                game.wait(1.5);
            } else if (exists<BtnGridClose>()) {
                closePanels();
            } else {
                game.wait(1);
            }
        }
        ASSERT_TRUE(userData->isAdult()) << "the tutorial never brought him to adulthood";
        closePanels();
    }

    // Clothes.

    void buyClothes() {
        std::optional<std::pair<std::string, int>> cheapest;
        for (const auto& [id, cloth] : clothes)
            if (cloth.first <= userData->level && std::ranges::count(outfitData->iUnlocked, id) == 0 &&
                (!cheapest || cloth.second < cheapest->second))
                cheapest = {id, cloth.second};
        // The cheapest piece only decides whether the trip is worth it: at a price of 100 he goes
        // with 160 coins or more. What he then buys is the first affordable piece in view, at most
        // one a trip.
        if (!cheapest || userData->money < cheapest->second + FoodMoney)
            return;

        game.tap(*first<BtnWardrobe>());
        ASSERT_TRUE(game.runUntil([] { return currentRoom() == rm_Wardrobe && !exists<RoomEnterAnim>(); }));
        for (const WardrobeGridTab& tab : all<WardrobeGridTab>()) {
            game.tap(tab);
            game.wait(0.5);
            const auto affordable = [&](const ButtonWardrobeUI& item) {
                return item.price > 0 && item.reqlvl <= userData->level &&
                       item.state == ButtonWardrobeUI::State::Locked && item.price + FoodMoney <= userData->money &&
                       inView(item);
            };
            if (ButtonWardrobeUI* item = first<ButtonWardrobeUI>(affordable)) {
                const std::string id = item->modelID;
                tap<ButtonWardrobeUI>(id);
                tap<ButtonWardrobeUI>(id);
                // The list of unlocked clothes, not the taps, decides whether the purchase counts.
                if (std::ranges::count(outfitData->iUnlocked, id))
                    today().bought.push_back(id);
                break;
            }
        }
        tap<BtnWardrobeBack>();
        game.goHome();
    }

    // A visit.

    void visit(int hour) {
        // Asked before the panels are closed, because closing them takes the gift away too.
        const bool gift = exists<DailyRewards>();
        closePanels();
        // What he has gained since the end of the last visit, which is when lastMoney was noted.
        if (gift)
            today().bought.push_back(fmt::format("gift +{}", userData->money - lastMoney));
        noteRiches();
        if (!userData->isAdult())
            followTutorial();
        if (HasFatalFailure())
            return;
        // He was put to bed the evening before, and has to be awake for the care and games below.
        if (userData->isSleepMode) {
            goTo(Need::Energy);
            toggleSleep();
            closePanels();
        }
        const bool evening = hour == VisitHours[2];
        const auto all = tiles();
        bool earned = false;
        for (int games = 0; games < GamesAVisit; ++games) {
            // Repeated before each game, since a game can leave a need too low for the next. The
            // tiles are read once, but choose() tests them against the needs every time.
            care(evening);
            const auto tile = choose(all);
            if (!tile)
                break;
            earned = true;
            playGame(*tile);
            if (HasFatalFailure())
                return;
            closePanels();
        }
        // One game is enough not to be stuck; running out of games after that just ends the
        // playing.
        if (!earned)
            today().stuck.push_back(fmt::format("{}:00", hour));
        care(evening);
        if (hour == VisitHours[1])
            buyClothes();
        // Sleep comes last, after eating, playing and shopping.
        if (evening) {
            goTo(Need::Energy);
            toggleSleep();
        }
        lastMoney = userData->money;
        noteRiches();
    }

    // Called at the start of a visit, with the gift already in, and at its end. The limit keeps
    // the latest value while the excess keeps the day's highest.
    void noteRiches() {
        today().richLimit = richLimit();
        today().richest = std::max(today().richest, userData->money - richLimit());
    }

    // Must run before the clock jumps to the morning, or the night would show in the needs.
    void endDay() {
        Day& day = today();
        day.level = userData->level;
        day.experience = userData->experience;
        day.money = userData->money;
        for (const Need need : AllNeeds)
            day.needs[need] = 100 * GetNeedShare(need);
    }

    // The "rich" column is the limit, not the excess. Visits without a game aren't printed; the
    // checks after the table report them.
    void printTable() const {
        fmt::print("day level  exp  coins  rich | food energy gym toilet respect | games  paid   exp | bought\n");
        for (std::size_t i = 0; i < days.size(); ++i) {
            const Day& d = days[i];
            std::string bought;
            for (const std::string& each : d.bought)
                bought += (bought.empty() ? "" : ", ") + each;
            fmt::print("{:3} {:5} {:4} {:6} {:5} | {:4.0f} {:6.0f} {:3.0f} {:6.0f} {:7.0f} | {:5} {:5} {:5} | {}\n",
                       i + 1, d.level, d.experience, d.money, d.richLimit, d.needs[Need::Food], d.needs[Need::Energy],
                       d.needs[Need::Gym], d.needs[Need::Toilet], d.needs[Need::Respect], d.games, d.coinsPaid,
                       d.expPaid, bought);
        }
    }

    std::map<std::string, ItemModel> items;
    std::map<std::string, std::pair<int, int>> clothes; ///< Its level and price.
    // Counts over the whole month, so the choice keeps rotating from one day to the next.
    std::map<std::string, int> played;
    int lastMoney = 0;
    std::vector<Day> days;
};

TEST_F(Month, APlayerWhoComesThreeTimesADayIsNeverStuckNeverRichAndKeepsLevelling) {
    const int month = monthDays();
    for (int day = 0; day < month; ++day) {
        days.emplace_back();
        for (std::size_t i = 0; i < std::size(VisitHours); ++i) {
            visit(VisitHours[i]);
            if (HasFatalFailure())
                break;
            const bool isLast = i + 1 == std::size(VisitHours);
            if (isLast)
                endDay();
            // From 8 to 13 is 5 hours, from 13 to 21 is 8, and from 21 to the next morning 8 + 24
            // - 21 = 11.
            game.restart(((isLast ? VisitHours[0] + 24 : VisitHours[i + 1]) - VisitHours[i]) * 3600);
        }
        if (HasFatalFailure())
            break;
    }
    printTable();

    int lastLevelUp = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const Day& day = days[i];
        SCOPED_TRACE(fmt::format("day {}", i + 1));
        EXPECT_EQ(day.stuck, std::vector<std::string>{}) << "no game was open to him";
        EXPECT_GT(day.games, 0);
        EXPECT_LE(day.richest, 0) << "he had more coins than he could want";
        const int levelBefore = i > 0 ? days[i - 1].level : 1;
        const int experienceBefore = i > 0 ? days[i - 1].experience : 0;
        // Experience starts over with a new level and may be lower than yesterday, so a higher
        // level counts as progress by itself.
        EXPECT_TRUE(day.level > levelBefore || day.experience > experienceBefore) << "a day without progress";
        if (day.level > levelBefore)
            lastLevelUp = static_cast<int>(i);
        // The first day counts as a level-up to start from. After one on day 3, day 7 may still
        // pass without another, but day 8 may not.
        EXPECT_LE(static_cast<int>(i) - lastLevelUp, MostDaysForALevel) << "levels stopped coming";
    }
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

} // namespace

} // namespace tobrik
