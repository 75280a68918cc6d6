#include "minigames/make_cocktail/make_cocktail_game.h"

#include "core/draw_text.h"
#include "core/log.h"
#include "core/sound.h"
#include "core/texts.h"
#include "minigames/countdown.h"
#include "minigames/make_cocktail/cocktail_item.h"
#include "minigames/minigames.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace tobrik {

namespace {

constexpr std::string_view ShakeSound = "snd_CocktailShake";

constexpr double FillRise = 10; ///< Pixels a frame.
constexpr double RecipeFade = 0.025;
constexpr double PulseStep = 0.2;
constexpr double PulseTop = 3;

constexpr Colour ClockDigits = rgb(0, 128, 0);
constexpr int ClockDigitSize = 40;
constexpr int RecipeTextSize = 24;
constexpr double RecipeLineSpacing = 35;
constexpr double RecipeWrap = 420;

/// Shelves under the rows of the grid, from the rows' middles.
constexpr double ShelfBelowRow = 84;

} // namespace

void MiniMakeCocktail_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(ini, section, {{"startTime", 60}, {"incrementTime", 3}});
}

void MiniMakeCocktail_Pause() {
    StopGame();
}

Vec2 MakeCocktailController::gridPlace(int row, int column) const {
    return {130 + 230.0 * column, 280 * scale + 230 * scale * row};
}

void MakeCocktailController::onCreate() {
    MiniGameController::onCreate();
    scale = ViewScale();
    time = GameParam("startTime");
    timeToAdd = GameParam("incrementTime");
    if (time < 1 || timeToAdd < 0) {
        LogDebug("MakeCocktailController: The clock's {} s and {} s a cocktail can't be played", time, timeToAdd);
        time = std::max(time, 1.0);
        timeToAdd = std::max(timeToAdd, 0.0);
    }
    timerStop = seconds(time);
    timerX = viewWidth() / 2 - 155;
    // The shelves above it close up on a short display, and the clock rises only as far.
    timerY = viewHeight() - 350 * std::min(scale, 1.0);
    recipeTextY = 1150 * scale;

    blender = create<Blender>();
    blender->moveTo(blender->restPlace());

    for (int ingredient = 0; ingredient < CocktailIngredientCount; ++ingredient)
        components.push_back(GetText(fmt::format("g_make_cocktail#ingredient_{}", ingredient)));
    recipes = LoadCocktailRecipes();
    playable = PlayableCocktailRecipes(recipes);
    CalculateTimerMakeCocktail();

    LoadGymMusic();
    create<Countdown>({}, [this] { arm(FirstRecipe, seconds(1)); });
}

void MakeCocktailController::onTimer(int slot) {
    switch (slot) {
    case Clock: endGame(); break;
    case FirstRecipe:
        isGameRunning = true;
        LoadRecipe();
        startClockSoon();
        break;
    case ClockStart:
        arm(Clock, timerStop);
        gamePause = false;
        break;
    default: MiniGameController::onTimer(slot);
    }
}

void MakeCocktailController::startClockSoon() {
    if (!gameEnd)
        arm(ClockStart, seconds(1));
}

void MakeCocktailController::LoadRecipe() {
    if (gameEnd)
        return;
    if (playable.empty()) {
        LogDebug("LoadRecipe: There is no recipe to mix among the {} read, so the game ends", recipes.size());
        endGame();
        return;
    }
    recipe.clear();
    recipeText.clear();
    alphaRecipe = 0;
    if (blender)
        blender->percent = 0;

    const std::string& text = recipes[playable[randomInt(0, static_cast<int>(playable.size()) - 1)]];
    recipe = ParseCocktailRecipe(text).value_or(std::vector<int>{});
    for (const int ingredient : recipe)
        recipeText += "- " + components[ingredient] + "#";
    quantityElements = static_cast<int>(recipe.size());

    std::vector<int> types = recipe;
    while (std::ssize(types) < MostRecipeIngredients)
        types.push_back(static_cast<int>(std::lround(randomReal(0, CocktailIngredientCount - 1))));
    engine::shuffle(types);
    layOutIngredients(types);
}

void MakeCocktailController::layOutIngredients(std::vector<int> types) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            create<CocktailItem>(gridPlace(row, column), types[3 * row + column], gridPlace(row, column));
}

void MakeCocktailController::StartShakeCocktail() {
    PlaySound(ShakeSound);
    addScore(1);
    for (CocktailItem& item : all<CocktailItem>()) {
        if (item.state == CocktailItemState::Hidden)
            item.destroy();
        else if (item.state != CocktailItemState::Frozen)
            item.state = CocktailItemState::Vanishing;
    }
    gamePause = true;
    timerStop = std::min(Instance::framesLeft(Clock) + seconds(timeToAdd), seconds(time));
    disarm(Clock);
    timerShowScale = Pulse::Growing;
    if (blender)
        blender->StartShake();
}

void MakeCocktailController::endGame() {
    if (gameEnd)
        return;
    onStop();
    MiniGame_DataEnd();
}

void MakeCocktailController::onStop() {
    gameEnd = true;
    isGameRunning = false;
    for (CocktailItem& item : all<CocktailItem>())
        item.freeze();
    for (const int slot : {Clock, FirstRecipe, ClockStart})
        disarm(slot);
    if (blender)
        blender->StopShake();
    timerShowScale = Pulse::Still;
    timerScale = 1;
    CalculateTimerMakeCocktail();
}

void MakeCocktailController::onGlobalPress() {
    if (!gameEnd)
        mousePressed = true;
}

void MakeCocktailController::onGlobalRelease() {
    if (!mousePressed)
        return;
    for (CocktailItem& item : all<CocktailItem>()) {
        if (item.state == CocktailItemState::Dragged)
            item.moveTo(input().pointer());
        item.ReactOnItemRealaseMakeCocktail();
    }
    mousePressed = false;
    isDrag = false;
}

void MakeCocktailController::onStep() {
    MiniGameController::onStep();
    if (mousePressed)
        for (CocktailItem& item : all<CocktailItem>())
            if (item.state == CocktailItemState::Dragged)
                item.moveTo(input().pointer());
    if (gameEnd)
        return;
    CalculateParamsMakeCocktail();
    CalculateTimerMakeCocktail();
}

void MakeCocktailController::CalculateParamsMakeCocktail() {
    if (blender) {
        Blender& jug = *blender;
        jug.percentShow =
            jug.percentShow < jug.percent ? std::min(jug.percentShow + FillRise, jug.percent) : jug.percent;
    }
    if (alphaRecipe < 1)
        alphaRecipe = std::min(1.0, alphaRecipe + RecipeFade);
}

double MakeCocktailController::clockFramesLeft() const {
    return gamePause ? timerStop : Instance::framesLeft(Clock);
}

void MakeCocktailController::CalculateTimerMakeCocktail() {
    if (gameEnd) {
        textTimerMinute = textTimerSecondDecimal = textTimerSecond = "0";
        textTimerCollon = ":";
        return;
    }
    const int left = static_cast<int>(std::ceil(clockFramesLeft() / frameRate() - 1e-9));
    const int secondsOfMinute = left % 60;
    textTimerCollon = left % 2 == 0 ? ":" : " ";
    textTimerMinute = std::to_string(left / 60);
    textTimerSecondDecimal = std::to_string(secondsOfMinute / 10);
    textTimerSecond = std::to_string(secondsOfMinute % 10);

    if (timerShowScale == Pulse::Growing) {
        timerScale += PulseStep;
        if (timerScale >= PulseTop - 1e-9)
            timerShowScale = Pulse::Shrinking;
    } else if (timerShowScale == Pulse::Shrinking) {
        timerScale -= PulseStep;
        if (timerScale <= 1 + 1e-9) {
            timerScale = 1;
            timerShowScale = Pulse::Still;
        }
    }
}

std::string MakeCocktailController::clockText() const {
    return textTimerMinuteDecimal + textTimerMinute + textTimerCollon + textTimerSecondDecimal + textTimerSecond;
}

void MakeCocktailController::onDraw(Canvas& canvas) {
    MiniGameController::onDraw(canvas);
    for (int row = 0; row < 3; ++row)
        canvas.draw("spr_CocktailShelf", {viewCentre().x, gridPlace(row, 0).y + ShelfBelowRow * scale},
                    {.scale = uniform(scale)});
    canvas.draw("spr_Card", {0, viewHeight()}, {.scale = {1, scale}});
    drawClock(canvas);
    drawRecipe(canvas);
}

void MakeCocktailController::drawClock(Canvas& canvas) const {
    canvas.draw("spr_SleepTimer", {timerX, timerY});
    canvas.font = {engine::Typeface::Clock, static_cast<int>(std::lround(ClockDigitSize * timerScale))};
    canvas.colour = ClockDigits;
    canvas.align(HAlign::Centre, VAlign::Middle);
    canvas.text({timerX, timerY}, textTimerCollon);
    canvas.hAlign = HAlign::Right;
    const std::pair<double, const std::string*> digits[] = {
        {-35, &textTimerMinuteDecimal}, {-10, &textTimerMinute}, {32, &textTimerSecondDecimal}, {57, &textTimerSecond}};
    for (const auto& [offset, digit] : digits)
        canvas.text({timerX + offset * timerScale, timerY}, *digit);
}

void MakeCocktailController::drawRecipe(Canvas& canvas) const {
    if (recipeText.empty())
        return;
    // The last line's break leaves nothing beneath it.
    const std::string_view text = std::string_view(recipeText).substr(0, recipeText.size() - 1);
    canvas.font = {engine::Typeface::Text, static_cast<int>(std::lround(RecipeTextSize * scale))};
    canvas.colour = Black;
    canvas.alpha = alphaRecipe;
    canvas.align(HAlign::Left, VAlign::Middle);
    canvas.text({recipeTextX, recipeTextY}, text,
                {.wrapWidth = RecipeWrap * scale, .lineSpacing = RecipeLineSpacing * scale});
    canvas.alpha = 1;
}

} // namespace tobrik
