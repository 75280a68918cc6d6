#pragma once

#include "core/prelude.h"

#include <string>
#include <vector>

namespace tobrik {

/// The ingredients are numbered from 0; each has a picture and a name of its own.
constexpr int CocktailIngredientCount = 22;
/// A recipe lists at least one ingredient and at most as many as the grid holds.
constexpr int MostRecipeIngredients = 9;
/// The game draws its recipes from this many sections of the file.
constexpr int CocktailRecipesDrawn = 34;

/// The ingredients of a recipe text such as "3|7|12", or nothing if it isn't one: empty, with anything but numbers
/// between the bars, an ingredient that doesn't exist, or more than the grid holds.
std::optional<std::vector<int>> ParseCocktailRecipe(std::string_view text);

/// The recipe texts of the file, in order, up to the first missing section. A missing file is logged.
std::vector<std::string> LoadCocktailRecipes();

/// The places among the first recipes of those that can be mixed. Each one that can't is logged.
std::vector<int> PlayableCocktailRecipes(const std::vector<std::string>& recipes);

} // namespace tobrik
