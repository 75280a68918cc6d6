#pragma once

#include "minigames/game_controller.h"
#include "minigames/make_cocktail/recipes.h"
#include "ui/button.h"

namespace tobrik {

/// The blender at the bottom right, which fills as the right ingredients go in and shakes when a cocktail is done.
class Blender : public Instance {
public:
    bool shake = false;
    double highFill = 0; ///< The fill picture's size, at the blender's scale.
    double witdhFill = 0;
    double percent = 0;     ///< The height to which it is filled, in pixels.
    double percentShow = 0; ///< The height drawn, which rises to that.

    /// Where it stands when it is still: its base on the bottom of the view.
    Vec2 restPlace() const;
    void StartShake();
    void StopShake();

private:
    enum Timer { ShakeOver };

    void onCreate() override;
    void onTimer(int slot) override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;
};

/// What an ingredient is doing.
enum class CocktailItemState {
    Hidden = -1,
    Appearing = 0,
    Vanishing = 1,
    Ready = 2,
    FlyingBack = 3,
    Dragged = 4,
    Frozen = 100,
};

/// An ingredient on the grid, which the player drags into the blender.
class CocktailItem : public ButtonSingleImage {
public:
    CocktailItem(int type, Vec2 place) : type(type), startX(place.x), startY(place.y) {}

    int type = 0;
    CocktailItemState state = CocktailItemState::Hidden;
    double startX = 0;
    double startY = 0;
    double addScale = 0;

    Vec2 startPlace() const { return {startX, startY}; }
    std::string identity() const override { return std::to_string(type); }
    /// Whether a press on it would take it.
    bool canBeTaken() const;
    /// Stops it where it is, for good.
    void freeze();
    /// The pointer has been let go while it was being dragged.
    void ReactOnItemRealaseMakeCocktail();

private:
    enum Timer { Appear };

    void onCreate() override;
    void onTimer(int slot) override;
    void onPress() override;
    void onPressed() override;
    void onClick() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;

    void appear();
    void vanish();
    void flyBack();
};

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
