/*
 * Reads the cocktail recipes and sorts out which can be mixed. LoadCocktailRecipes keeps each text
 * as it stands, good or bad, so that PlayableCocktailRecipes can return places that index the same
 * list. Both rest on ParseCocktailRecipe for what counts as a recipe only at the second step.
 */
#include "minigames/make_cocktail/recipes.h"

#include "core/ini_values.h"
#include "core/log.h"
#include "core/strings.h"

#include <algorithm>

namespace tobrik {

namespace {

constexpr const char* RecipesFile = "model\\games\\recipes.ini";

} // namespace

std::optional<std::vector<int>> ParseCocktailRecipe(std::string_view text) {
    std::vector<int> ingredients;
    for (const std::string& part : string_split(std::string(text))) {
        // These checks keep std::stoi from throwing: an empty part would pass all_of, and two
        // digits can't overflow. "07" is accepted as 7, "-1" is not.
        if (part.empty() || part.size() > 2 || !std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        const int ingredient = std::stoi(part);
        if (ingredient >= CocktailIngredientCount)
            return std::nullopt;
        ingredients.push_back(ingredient);
    }
    if (ingredients.empty() || ingredients.size() > MostRecipeIngredients)
        return std::nullopt;
    return ingredients;
}

std::vector<std::string> LoadCocktailRecipes() {
    const auto file = IniFile::load(dataPath(RecipesFile));
    if (!file) {
        LogDebug("LoadCocktailRecipes: File '{}' is missing", RecipesFile);
        return {};
    }
    std::vector<std::string> recipes;
    for (const std::string& section : file->numberedSections("recipe_"))
        recipes.push_back(file->text(section, "recipe"));
    return recipes;
}

std::vector<int> PlayableCocktailRecipes(const std::vector<std::string>& recipes) {
    std::vector<int> playable;
    const int drawn = std::min<int>(CocktailRecipesDrawn, static_cast<int>(recipes.size()));
    for (int place = 0; place < drawn; ++place) {
        // A bad text leaves a gap instead of moving the later ones up: if only the second of three
        // is bad, the result is 0 and 2.
        if (ParseCocktailRecipe(recipes[place]))
            playable.push_back(place);
        else
            LogDebug("LoadCocktailRecipes: Recipe 'recipe_{}' of '{}' is not one: '{}'", place, RecipesFile,
                     recipes[place]);
    }
    if (std::ssize(recipes) < CocktailRecipesDrawn)
        LogDebug("LoadCocktailRecipes: '{}' holds {} recipes of {}", RecipesFile, recipes.size(), CocktailRecipesDrawn);
    return playable;
}

} // namespace tobrik
