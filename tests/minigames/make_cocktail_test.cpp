/*
 * Checks the cocktail game from the recipe text up to whole runs. The first tests parse recipes
 * and compare the shipped ones with the pictures and language files. The MakeCocktail fixture then
 * starts a run with recipes of its own, drags ingredients to the blender and follows the recipe,
 * the fill, the clock and the item states. A finished cocktail pauses the game, so a test that
 * mixes another must first wait until the pause is over and the new ingredients are ready. The
 * last test checks the layout on several display shapes.
 */
#include "core/mini_data.h"
#include "minigames/make_cocktail/cocktail_item.h"
#include "minigames/make_cocktail/make_cocktail_game.h"
#include "minigames/run_controls.h"
#include "support/panels.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

namespace tobrik {

namespace {

constexpr const char* RecipesFile = "model/games/recipes.ini";
constexpr const char* ParamsFile = "model/games/params.ini";
constexpr const char* Tag = "Gym_MakeCocktail";
// The number that stands for a lemon in recipe texts, so "3|3" asks for two of them.
constexpr int Lemon = 3;

// Sections are numbered from 0 in the order given: {"99", "3"} becomes [recipe_0] with recipe=99
// and [recipe_1] with recipe=3. An empty text still gets its section.
std::string recipesFile(const std::vector<std::string>& recipes) {
    std::string file;
    for (std::size_t place = 0; place < recipes.size(); ++place)
        file += fmt::format("[recipe_{}]\nrecipe={}\n", place, recipes[place]);
    return file;
}

MakeCocktailController& controller() {
    return *first<MakeCocktailController>();
}

// Each true result adds 1 to the sum.
int countWhere(const std::function<bool(const CocktailItem&)>& condition) {
    int found = 0;
    for (const CocktailItem& item : all<CocktailItem>())
        found += condition(item);
    return found;
}

int countOf(CocktailItemState state) {
    return countWhere([state](const CocktailItem& item) { return item.state == state; });
}

// The check that an item exists matters: with an empty grid both counts would be 0 and the grid
// would pass as ready.
bool allReady() {
    return exists<CocktailItem>() && countOf(CocktailItemState::Ready) == count<CocktailItem>();
}

TEST(CocktailRecipes, AreWholeListsOfKnownIngredients) {
    using Ingredients = std::vector<int>;
    // Ingredients run from 0 to 21, and nine of them are the longest list taken here. One bad part
    // spoils the whole text: an empty part, a sign, a letter, a space or a number out of range
    // gives no list at all, rather than the parts that could be read. A long row of zeros is
    // refused too, although its value would be 3.
    const struct {
        const char* text;
        std::optional<Ingredients> ingredients;
    } cases[] = {
        {"3|7|12", Ingredients{3, 7, 12}},
        {"0", Ingredients{0}},
        {"21|21", Ingredients{21, 21}},
        {"1|2|3|4|5|6|7|8|9", Ingredients{1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"", std::nullopt},
        {"22", std::nullopt},
        {"3||4", std::nullopt},
        {"3|", std::nullopt},
        {"-1|2", std::nullopt},
        {"3|a", std::nullopt},
        {" 3", std::nullopt},
        {"1|2|3|4|5|6|7|8|9|10", std::nullopt},
        {"00000000000000003", std::nullopt},
    };
    for (const auto& [text, ingredients] : cases)
        EXPECT_EQ(ParseCocktailRecipe(text), ingredients) << '"' << text << '"';
}

TEST(CocktailRecipes, TheShippedOnesDifferAndEachIngredientHasAPictureAndANameInBothLanguages) {
    Game game;
    game.startAsAdult();
    const std::vector<std::string> recipes = LoadCocktailRecipes();
    EXPECT_EQ(PlayableCocktailRecipes(recipes).size(), CocktailRecipesDrawn);

    std::set<std::vector<int>> different;
    std::set<int> used;
    for (const std::string& text : recipes) {
        // A text that can't be parsed becomes an empty list. It would add nothing to the
        // ingredients used, and a second one would count as a duplicate.
        std::vector<int> ingredients = ParseCocktailRecipe(text).value_or(std::vector<int>{});
        EXPECT_LE(ingredients.size(), 5) << text << " doesn't fit the card";
        used.insert(ingredients.begin(), ingredients.end());
        // Sorting makes the order irrelevant, so 3|7 and 7|3 would count as the same recipe.
        std::ranges::sort(ingredients);
        different.insert(ingredients);
    }
    EXPECT_EQ(different.size(), recipes.size());
    // Each ingredient must appear in at least one shipped recipe.
    EXPECT_EQ(used.size(), CocktailIngredientCount);

    for (const char* language : {"lang/en_US.lang", "lang/pl_PL.lang"}) {
        const auto texts = IniFile::load(dataPath(language));
        ASSERT_TRUE(texts) << language;
        std::set<std::string> names;
        for (int ingredient = 0; ingredient < CocktailIngredientCount; ++ingredient)
            names.insert(texts->text("g_make_cocktail", fmt::format("ingredient_{}", ingredient)));
        // An empty name mustn't count as one. As the names are a set, two ingredients sharing a
        // name also make the count too small.
        names.erase("");
        EXPECT_EQ(names.size(), CocktailIngredientCount) << language;
    }
    for (int ingredient = 0; ingredient < CocktailIngredientCount; ++ingredient)
        EXPECT_TRUE(Sprite(fmt::format("spr_CocktailItem_{}", ingredient))) << ingredient;
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

/// A run of the game with its own recipes, up to the moment the clock starts and every ingredient can be taken.
class MakeCocktail : public testing::Test {
protected:
    // Both files must be written before the game starts. Without parameters the params file is
    // left as it is. Waiting for the pause to end isn't enough by itself, as a drag needs an item
    // that is ready.
    void start(const std::vector<std::string>& recipes, std::string_view params = "") {
        game.writeData(RecipesFile, recipesFile(recipes));
        if (!params.empty())
            game.writeData(ParamsFile, fmt::format("[{}]\n{}", Tag, params));
        game.startAsAdult();
        game.play(Tag);
        ASSERT_TRUE(game.runUntil([] { return !controller().gamePause && allReady(); }));
    }

    // The callers use the result without checking it, so a ready item of this type must be on the
    // grid.
    CocktailItem* itemOf(int type) {
        return first<CocktailItem>(
            [type](const CocktailItem& item) { return item.type == type && item.state == CocktailItemState::Ready; });
    }
    CocktailItem* itemNotOf(int type) {
        return first<CocktailItem>(
            [type](const CocktailItem& item) { return item.type != type && item.state == CocktailItemState::Ready; });
    }

    // A point 260 above the blender's position, in its own scale: at a scale of 0.5 it would be
    // 130 higher.
    Vec2 jar() { return controller().blender->position() - Vec2(0, 260 * controller().scale); }

    // The item's position is read once, before the drag moves it. The two further frames let the
    // drop take effect before the test looks.
    void dragInto(const CocktailItem& item, Vec2 to) {
        game.drag(item.position(), to, 10);
        game.step(2);
    }

    Game game;
};

TEST_F(MakeCocktail, EachIngredientOfTheRecipeGoesInAsOftenAsItIsListedBeforeTheCocktailCounts) {
    start({"3|3"});
    MakeCocktailController& mix = controller();
    EXPECT_EQ(mix.recipeText, "- Lemon#- Lemon#");
    // Whichever lemon is taken, one listed or one laid out besides, it counts.
    ASSERT_GE(countWhere([](const CocktailItem& item) { return item.type == Lemon; }), 2);

    dragInto(*itemOf(Lemon), jar());
    // One lemon is crossed off for one dropped in, so the second is still wanted.
    EXPECT_EQ(mix.recipe, std::vector<int>{Lemon});
    EXPECT_EQ(mix.counter(), 0);
    // One of two ingredients is in, so the blender is to fill to half its full mark.
    EXPECT_DOUBLE_EQ(mix.blender->percent, mix.blender->highFill / 2);
    game.step(10);
    EXPECT_DOUBLE_EQ(mix.blender->percentShow, mix.blender->percent) << "the fill rises to the mark";

    dragInto(*itemOf(Lemon), jar());
    // The cocktail counts with its last ingredient, before the shaking is over.
    EXPECT_EQ(mix.counter(), 1);
    EXPECT_TRUE(mix.blender->shake);
    EXPECT_TRUE(mix.gamePause);
    EXPECT_TRUE(miniData->isRunning());
    EXPECT_EQ(countOf(CocktailItemState::Ready), 0) << "the rest of the grid clears";

    // A second of shaking, a new recipe, and a second later the clock again.
    ASSERT_TRUE(game.runUntil([&] { return !mix.blender->shake; }, 1.1));
    // The only recipe in the file is drawn again, and whole, although both its lemons were crossed
    // off.
    EXPECT_EQ(mix.recipe, (std::vector<int>{Lemon, Lemon}));
    EXPECT_DOUBLE_EQ(mix.blender->percent, 0);
    ASSERT_TRUE(game.runUntil([&] { return !mix.gamePause; }, 1.1));
}

TEST_F(MakeCocktail, OutsideTheBlenderAnIngredientGoesBackAndInsideAWrongOneEndsTheGame) {
    start({"3"});
    MakeCocktailController& mix = controller();
    CocktailItem& other = *itemNotOf(Lemon);
    // The home place is kept for comparing, since the drags below move the item away from it.
    const Vec2 place = other.startPlace();

    // A tap takes it up and puts it back, and leaves the hand free.
    game.tap(place);
    EXPECT_EQ(other.state, CocktailItemState::Ready);
    EXPECT_FALSE(mix.isDrag);

    // This point lies outside the blender, so the item must travel home and the recipe stay as it
    // was.
    dragInto(other, {360, 900});
    ASSERT_TRUE(game.runUntil([&] { return other.state == CocktailItemState::Ready; }, 0.5));
    EXPECT_EQ(other.position(), place);
    EXPECT_TRUE(miniData->isRunning());
    EXPECT_EQ(mix.recipe, std::vector<int>{Lemon});

    // Taken before the wrong drop: with more than 20 seconds still left, it must be the drop that
    // ends the run and sets the clock to 00:00, not the time running out.
    const double timeLeft = mix.clockFramesLeft();
    dragInto(other, jar());
    EXPECT_GT(timeLeft, seconds(20));
    EXPECT_FALSE(miniData->isRunning());
    EXPECT_EQ(miniData->scoreCurrent, 0);
    EXPECT_EQ(mix.clockText(), "00:00");
    EXPECT_EQ(countOf(CocktailItemState::Frozen), 9) << "the wrong one stays where it was dropped";
}

TEST_F(MakeCocktail, TheClockRunsOutAndTheBonusNeverLiftsItAboveTheStart) {
    start({"3"}, "startTime=60\nincrementTime=3\n");
    MakeCocktailController& mix = controller();
    EXPECT_EQ(mix.clockText(), "01:00");

    // With 59 seconds left it comes back to 60, not 62.
    ASSERT_TRUE(game.runUntil([&] { return mix.clockFramesLeft() <= seconds(59); }, 2));
    dragInto(*itemOf(Lemon), jar());
    // 59 seconds and a bonus of 3 would make 62, so the clock is held at its starting 60.
    EXPECT_EQ(mix.timerStop, seconds(60));
    // Further down, the whole bonus.
    ASSERT_TRUE(game.runUntil([&] { return !mix.gamePause && allReady(); }, 4));
    ASSERT_TRUE(game.runUntil([&] { return mix.clockFramesLeft() <= seconds(50); }, 11));
    const double before = mix.clockFramesLeft();
    dragInto(*itemOf(Lemon), jar());
    // The clock runs on while the lemon is dragged, so the frames between the reading and the drop
    // are missing from the result. The tolerance of 13 frames covers them.
    EXPECT_NEAR(mix.timerStop, before + seconds(3), 13);

    ASSERT_TRUE(game.runUntil([&] { return !miniData->isRunning(); }, 60));
    EXPECT_EQ(miniData->scoreCurrent, 2);
    EXPECT_EQ(mix.clockText(), "00:00");
}

TEST_F(MakeCocktail, NothingCanBeTakenWhileTheBlenderShakesOrBeforeTheClockRestarts) {
    start({"3"});
    MakeCocktailController& mix = controller();
    dragInto(*itemOf(Lemon), jar());
    ASSERT_TRUE(mix.blender->shake);
    // The drag starts at the first place of the grid while the blender shakes, and nothing may
    // come along with it.
    game.drag(mix.gridPlace(0, 0), jar(), 10);
    EXPECT_FALSE(mix.isDrag);
    EXPECT_EQ(countOf(CocktailItemState::Dragged), 0);

    // The new ingredients stand ready one by one, but the clock is still stopped.
    ASSERT_TRUE(game.runUntil([&] { return countOf(CocktailItemState::Ready) > 0; }, 3));
    ASSERT_TRUE(mix.gamePause);
    CocktailItem& early =
        *first<CocktailItem>([](const CocktailItem& item) { return item.state == CocktailItemState::Ready; });
    // Being ready isn't enough for an item to be taken: the pause must be over too. The item has
    // to stay at home, and the recipe and the count must not change.
    dragInto(early, jar());
    EXPECT_EQ(early.state, CocktailItemState::Ready);
    EXPECT_EQ(early.position(), early.startPlace());
    EXPECT_EQ(mix.recipe, std::vector<int>{Lemon});
    EXPECT_TRUE(miniData->isRunning());
    EXPECT_EQ(mix.counter(), 1);
}

TEST_F(MakeCocktail, EndingWhileTheBlenderShakesLoadsNoFurtherRecipe) {
    start({"3"});
    dragInto(*itemOf(Lemon), jar());
    ASSERT_TRUE(controller().blender->shake);
    game.tap(*first<BtnMiniEnd>());
    ASSERT_FALSE(miniData->isRunning());
    // Counted after the run has ended. The same number three seconds later shows that no new grid
    // was laid out, though the shaking would have led to one.
    const int items = count<CocktailItem>();

    game.wait(3);
    EXPECT_EQ(count<CocktailItem>(), items);
    EXPECT_EQ(countOf(CocktailItemState::Frozen), items);
    EXPECT_FALSE(controller().blender->shake);
    EXPECT_EQ(miniData->scoreCurrent, 1);
    EXPECT_EQ(panelName(), "lo_mini_end");
}

TEST_F(MakeCocktail, DrawsOnlyAmongTheRecipesThatCanBeMixed) {
    start({"99", "", "3|x", "3", "4|"});
    // The result holds places in the file, not ingredients: the recipe "3" happens to stand
    // fourth, at place 3. The others fail for an unknown ingredient, no text, a letter and an
    // empty last part.
    EXPECT_EQ(controller().playableRecipes(), std::vector<int>{3});
    EXPECT_TRUE(game.logged("recipe_0"));
    // Three rounds, since a broken recipe could be missed by luck in a single draw.
    for (int cocktail = 1; cocktail <= 3; ++cocktail) {
        EXPECT_EQ(controller().recipe, std::vector<int>{Lemon});
        dragInto(*itemOf(Lemon), jar());
        EXPECT_EQ(controller().counter(), cocktail);
        ASSERT_TRUE(game.runUntil([] { return !controller().gamePause && allReady(); }, 3));
    }
}

TEST_F(MakeCocktail, WithNoRecipeToMixTheRunEndsWithAMessage) {
    for (const bool hasFile : {true, false}) {
        SCOPED_TRACE(hasFile ? "none can be mixed" : "no file");
        // Each case gets a Game of its own. The fixture's game, which start() would use, is never
        // started here.
        Game run;
        hasFile ? run.writeData(RecipesFile, recipesFile({"", "22", "a"})) : run.removeData(RecipesFile);
        run.startAsAdult();
        run.play(Tag);
        ASSERT_TRUE(run.runUntil([] { return !miniData->isRunning(); }, 6));
        EXPECT_TRUE(run.logged("There is no recipe to mix"));
        EXPECT_EQ(miniData->scoreCurrent, 0);
        EXPECT_FALSE(exists<CocktailItem>());
        run.wait(2);
        EXPECT_EQ(panelName(), "lo_mini_end");
    }
}

// The shelves close up on a short display, and the clock below them rises with them rather than over the lowest row.
TEST(MakeCocktailLayout, TheClockStandsBelowTheIngredientsOnDisplaysOfAnyShape) {
    for (const Vec2 display : {Vec2(432, 768), Vec2(1080, 2400), Vec2(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Game game({.displaySize = display});
        game.startAsAdult();
        game.play(Tag);
        ASSERT_TRUE(game.runUntil([] { return !controller().gamePause && allReady(); }));
        const Sprite clock("spr_SleepTimer");
        // The place is where the sprite's origin goes, so taking the origin off gives the top
        // edge. With a place of 700 and an origin of 40 the clock would begin at 660.
        const double clockTop = controller().clockPlace().y - clock.origin().y;
        for (const CocktailItem& item : all<CocktailItem>())
            EXPECT_LT(item.bounds().bottom, clockTop) << item.type;
        EXPECT_LT(clockTop + clock.height(), viewHeight());
    }
}

} // namespace

} // namespace tobrik
