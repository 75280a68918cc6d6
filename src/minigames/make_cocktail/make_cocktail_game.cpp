#include "minigames/make_cocktail/make_cocktail_game.h"

#include "core/draw_text.h"
#include "core/log.h"
#include "core/sound.h"
#include "core/texts.h"
#include "minigames/countdown.h"
#include "minigames/minigames.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace tobrik {

namespace {

constexpr std::string_view AcceptSound = "snd_CocktailAccept";
constexpr std::string_view ShakeSound = "snd_CocktailShake";
constexpr std::string_view FailSound = "snd_Fail";

constexpr double ItemDepth = -10;
constexpr double DraggedDepth = -15;
constexpr double BlenderDepth = -5;

constexpr double FadeStep = 0.05;   ///< Of an ingredient's opacity, a frame.
constexpr double PopDrop = 10;      ///< Pixels a frame, down and then up, as an ingredient appears.
constexpr double FlyBackSpeed = 50; ///< Pixels a frame.
constexpr double FillRise = 10;     ///< Pixels a frame.
constexpr double RecipeFade = 0.025;
constexpr double PulseStep = 0.2;
constexpr double PulseTop = 3;

/// The fill rises from this far above the blender's base, in its picture's pixels.
constexpr double FillBottom = 146;
constexpr double BlenderMargin = 50;

constexpr Colour ClockDigits = rgb(0, 128, 0);
constexpr int ClockDigitSize = 40;
constexpr int RecipeTextSize = 24;
constexpr double RecipeLineSpacing = 35;
constexpr double RecipeWrap = 420;

/// Shelves under the rows of the grid, from the rows' middles.
constexpr double ShelfBelowRow = 84;

MakeCocktailController* game() {
    return first<MakeCocktailController>();
}

/// Nearly there: the fades step by a twentieth, which sums with a little error.
bool reached(double value, double target) {
    return value >= target - 1e-9;
}

} // namespace

void MiniMakeCocktail_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(ini, section, {{"startTime", 60}, {"incrementTime", 3}});
}

void MiniMakeCocktail_Pause() {
    StopGame();
}

// The blender.

Vec2 Blender::restPlace() const {
    return {viewWidth() - width() / 2 - BlenderMargin, viewHeight()};
}

void Blender::onCreate() {
    setSprite("spr_Blender");
    depth = BlenderDepth;
    if (const MakeCocktailController* controller = game())
        scale = uniform(controller->scale);
    const Sprite fill("spr_FillBlender");
    highFill = fill.height() * scale.y;
    witdhFill = fill.width() * scale.x;
}

void Blender::StartShake() {
    shake = true;
    arm(ShakeOver, seconds(1));
}

void Blender::StopShake() {
    disarm(ShakeOver);
    shake = false;
    angle = 0;
    moveTo(restPlace());
}

void Blender::onTimer(int slot) {
    if (slot != ShakeOver)
        return;
    StopShake();
    if (MakeCocktailController* controller = game(); controller && !controller->gameEnd) {
        controller->LoadRecipe();
        controller->startClockSoon();
    }
}

void Blender::onStep() {
    if (!shake)
        return;
    const double left = viewWidth() - width() / 2;
    angle = randomReal(-10, 10);
    x = randomReal(left - BlenderMargin - 10, left - BlenderMargin + 10);
    y = randomReal(viewHeight() - 35, viewHeight() - 15);
}

void Blender::onDraw(Canvas& canvas) {
    const Sprite fill("spr_FillBlender");
    if (shake) {
        canvas.draw(fill, position(), {.scale = scale, .angle = angle});
    } else if (percentShow > 0) {
        const double rows = std::min(percentShow / scale.y, fill.height());
        const Rect part = {0, fill.height() - rows, fill.width(), fill.height()};
        canvas.drawPart(fill, part, {x - witdhFill / 2, y - FillBottom * scale.y - rows * scale.y}, {.scale = scale});
    }
    drawSelf(canvas);
}

// The ingredients.

bool CocktailItem::canBeTaken() const {
    const MakeCocktailController* controller = game();
    return state == CocktailItemState::Ready && controller && !controller->isDrag && !controller->gamePause &&
           !controller->gameEnd;
}

void CocktailItem::freeze() {
    velocity = {};
    disarm(Appear);
    state = CocktailItemState::Frozen;
}

void CocktailItem::onCreate() {
    setSprite(fmt::format("spr_CocktailItem_{}", type));
    depth = ItemDepth;
    ButtonSingleImage::onCreate();
    if (const MakeCocktailController* controller = game())
        scale = uniform(controller->scale);
    alpha = 0;
    addScale = 0.05 * scale.x;
    arm(Appear, randomInt(5, 45));
}

void CocktailItem::onTimer(int slot) {
    if (slot != Appear) {
        ButtonSingleImage::onTimer(slot);
        return;
    }
    if (state != CocktailItemState::Hidden)
        return;
    scale = uniform(0.1);
    alpha = 0.1;
    state = CocktailItemState::Appearing;
}

void CocktailItem::onPress() {
    if (canBeTaken())
        ButtonSingleImage::onPress();
}

void CocktailItem::onPressed() {
    MakeCocktailController* controller = game();
    if (!controller || controller->gameEnd || controller->isDrag || state != CocktailItemState::Ready)
        return;
    controller->isDrag = true;
    state = CocktailItemState::Dragged;
    depth = DraggedDepth;
}

void CocktailItem::onClick() {
    if (MakeCocktailController* controller = game(); controller && state == CocktailItemState::Dragged)
        controller->isDrag = false;
}

void CocktailItem::onStep() {
    const MakeCocktailController* controller = game();
    if (!controller || controller->gameEnd)
        return;
    switch (state) {
    case CocktailItemState::Appearing: appear(); break;
    case CocktailItemState::Vanishing: vanish(); break;
    case CocktailItemState::FlyingBack: flyBack(); break;
    default: break;
    }
}

void CocktailItem::appear() {
    scale += uniform(addScale);
    alpha += FadeStep;
    y += alpha <= 0.5 ? PopDrop : -PopDrop;
    if (!reached(alpha, 1))
        return;
    moveTo(startPlace());
    alpha = 1;
    scale = uniform(game()->scale);
    state = CocktailItemState::Ready;
}

void CocktailItem::vanish() {
    scale -= uniform(addScale);
    alpha -= FadeStep;
    if (alpha <= 0.1 + 1e-9)
        destroy();
}

void CocktailItem::flyBack() {
    const Vec2 way = startPlace() - position();
    const double distance = way.length();
    if (distance > FlyBackSpeed) {
        moveTo(position() + way * (FlyBackSpeed / distance));
        return;
    }
    moveTo(startPlace());
    depth = ItemDepth;
    state = game()->gameEnd ? CocktailItemState::Frozen : CocktailItemState::Ready;
}

void CocktailItem::ReactOnItemRealaseMakeCocktail() {
    MakeCocktailController* controller = game();
    if (state != CocktailItemState::Dragged || !controller || !controller->blender)
        return;
    Blender& blender = *controller->blender;
    if (!blender.covers(position())) {
        state = CocktailItemState::FlyingBack;
        return;
    }
    state = CocktailItemState::Vanishing;
    std::vector<int>& missing = controller->recipe;
    const auto wanted = std::ranges::find(missing, type);
    if (wanted == missing.end()) {
        PlaySound(FailSound);
        controller->endGame();
        return;
    }
    PlaySound(AcceptSound);
    missing.erase(wanted);
    const int total = std::max(1, controller->quantityElements);
    blender.percent = static_cast<double>(total - std::ssize(missing)) / total * blender.highFill;
    if (missing.empty())
        controller->StartShakeCocktail();
}

void CocktailItem::onDraw(Canvas& canvas) {
    if (state != CocktailItemState::Hidden)
        ButtonSingleImage::onDraw(canvas);
}

// The game.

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
