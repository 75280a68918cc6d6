#pragma once

#include "minigames/game_controller.h"
#include "minigames/make_cocktail/blender.h"
#include "minigames/make_cocktail/recipes.h"

namespace tobrik {

/// The cocktail game. A card lists a recipe, nine ingredients lie in a grid, and the player drags those of the recipe
/// into the blender before the clock runs out. Each cocktail adds a few seconds; a wrong ingredient ends the game. The
/// score is the cocktails made.
class MakeCocktailController : public MiniGameController {
public:
    double scale = 1;
    double time = 60;     ///< Seconds at the start, and the most the clock holds.
    double timeToAdd = 3; ///< Seconds, for each cocktail.
    bool gameEnd = false;
    bool gamePause = true; ///< The clock is stopped and nothing can be taken.
    bool isDrag = false;
    bool mousePressed = false;
    double timerStop = 0; ///< The frames left on the clock while it is stopped.
    /// Where the clock's picture stands.
    Vec2 clockPlace() const { return {timerX, timerY}; }

    std::vector<std::string> recipes;
    std::vector<int> recipe; ///< The ingredients still missing.
    std::vector<std::string> components;
    int quantityElements = 0;
    std::string recipeText;
    double alphaRecipe = 0;

    Handle<Blender> blender;

    int counter() const { return score(); }
    /// The frames left on the clock, whether it runs or not.
    double clockFramesLeft() const;
    /// Its face: minutes, colon and seconds, each digit a text.
    std::string clockText() const;
    /// The recipes that can be drawn.
    const std::vector<int>& playableRecipes() const { return playable; }
    /// Where ingredient j of row i rests.
    Vec2 gridPlace(int row, int column) const;

    void LoadRecipe();
    void StartShakeCocktail();
    /// Ends the game, once.
    void endGame();
    /// Restarts the clock a second after a recipe has been laid out.
    void startClockSoon();

private:
    enum Timer { Clock = FirstGameTimer, FirstRecipe, ClockStart };
    enum class Pulse { Still, Growing, Shrinking };

    void onCreate() override;
    void onTimer(int slot) override;
    void onGlobalPress() override;
    void onGlobalRelease() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
    void onStop() override;

    void CalculateParamsMakeCocktail();
    void CalculateTimerMakeCocktail();
    void layOutIngredients(std::vector<int> types);
    void drawClock(Canvas& canvas) const;
    void drawRecipe(Canvas& canvas) const;

    std::vector<int> playable;
    std::string textTimerMinuteDecimal = "0";
    std::string textTimerMinute = "0";
    std::string textTimerSecondDecimal = "0";
    std::string textTimerSecond = "0";
    std::string textTimerCollon = ":";
    double timerX = 0;
    double timerY = 0;
    double timerScale = 1;
    Pulse timerShowScale = Pulse::Still;
    double recipeTextX = 10;
    double recipeTextY = 0;
};

void MiniMakeCocktail_LoadParams(const IniFile& ini, std::string_view section);
void MiniMakeCocktail_Pause();

} // namespace tobrik
