/*
 * Runs the bar round: newGlass() puts a beer or a juice on at the right and rearms its own timer,
 * and onStep() carries the glasses left while spawnElement is set and isPause is not. A tap goes
 * through drinkRequest(), which either loses the run or hands over to the hero. His animations
 * report back through drinkingDone(), which restarts the counter, or through end().
 */
#include "minigames/toilet/bar/bar_game.h"

#include "core/log.h"
#include "core/mini_data.h"

#include <algorithm>

namespace tobrik {

namespace {

/// The seconds before the first glass.
constexpr double FirstGlass = 2;

} // namespace

void MiniBar_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(
        ini, section,
        {{"startSpeedItems", 2}, {"distanceBeetweenItems", 200}, {"acceleration", 0.1}, {"animationSpeed", 1.5}});
}

void MiniBar_Pause() {
    StopGame();
}

// The stop hook clears the counter away, whichever way the run ends.
void BtnMiniEndBar::onClick() {
    if (!miniData->gameTag.empty())
        MiniGame_DataEnd();
}

void BarButtonDrink::onCreate() {
    setSprite("spr_BarButtonDrink");
    ButtonSingleImage::onCreate();
}

void BarButtonDrink::onPress() {
    const auto* game = first<BarController>();
    if (game && !game->isPause && game->spawnElement)
        ButtonSingleImage::onPress();
}

// A tap while he drinks still gets through but changes nothing: the counter stands still, so
// drinkRequest() finds the same glass, already inactive, and drink() returns.
void BarButtonDrink::onClick() {
    if (auto* game = first<BarController>(); game && !game->isPause)
        game->drinkRequest();
}

void BarController::onCreate() {
    MiniGameController::onCreate();
    if (const auto* button = first<BtnMiniEnd>()) {
        // Both values are copied first, because the button they come from is destroyed before its
        // replacement is made.
        const Vec2 place = button->position();
        const double buttonDepth = button->depth;
        destroyAll<BtnMiniEnd>();
        create<BtnMiniEndBar>(place, buttonDepth);
    }
    scoreLabel->colBack = engine::Red;

    // A speed or a spacing of 0 would bring no glass, ever.
    speedElements = PositiveGameParam("startSpeedItems", 2);
    distance = PositiveGameParam("distanceBeetweenItems", 200);
    acceleration = GameParam("acceleration");
    // A negative value would wear the speed down to zero, and newGlass() divides by it: a speed of
    // 2 at -0.1 a glass lasts about twenty glasses.
    if (acceleration < 0) {
        LogDebug("BarController: acceleration is {}, so the glasses keep their speed", acceleration);
        acceleration = 0;
    }
    animationSpeed = PositiveGameParam("animationSpeed", 1.5);

    const double w = viewWidth();
    const double h = viewHeight();
    elementStartX = w + 100;
    elementY = h / 2 + 10;
    barTable = create<BarTable>({w / 2 - 130, h / 2 + 10});
    barTable->depth = depth - 20;
    buttonDrink = create<BarButtonDrink>({w / 2, h * 0.8});
    buttonDrink->depth = depth - 40;
    drinkStart = barTable->bounds().left;
    drinkEnd = drinkStart + areaToDrink;

    tobrikIns = create<BarTobrik>({w / 2, h / 2 + PlayerMini::referenceHeight() - 150});
    tobrikIns->ctrl = *this;
    tobrikIns->depth = depth + 100;

    arm(NextGlass, seconds(FirstGlass));
    isGameRunning = true;
    LoadGymMusic();
}

void BarController::onTimer(int slot) {
    if (slot == NextGlass)
        newGlass();
    else
        MiniGameController::onTimer(slot);
}

void BarController::newGlass() {
    const Vec2 start = {elementStartX, elementY};
    BarItem& glass =
        randomInt(0, 1) == 0 ? static_cast<BarItem&>(create<BarBeer>(start + BeerOffset)) : create<BarJuice>(start);
    glass.depth = depth - 30;
    // The wait is in frames and uses the speed before the increase: 200 / 2 gives 100 frames, then
    // 200 / 2.1 about 95.
    arm(NextGlass, distance / speedElements);
    speedElements += acceleration;
}

// A return from the background is left alone: the run goes on where it was.
void BarController::onStep() {
    if (!spawnElement || isPause)
        return;
    for (BarItem& glass : all<BarItem>()) {
        glass.x -= speedElements;
        if (!glass.fall && glass.left() + TippingPoint < drinkStart)
            glass.fallOff();
    }
}

// The left edge must lie strictly between drinkStart - 74 and drinkStart + 115: with drinkStart at
// 100, between 26 and 215.
BarItem* BarController::glassAtTheEnd() const {
    return first<BarItem>([this](const BarItem& glass) {
        return !glass.fall && glass.left() + TippingPoint > drinkStart && glass.left() < drinkEnd;
    });
}

void BarController::drinkRequest() {
    if (BarItem* glass = glassAtTheEnd()) {
        drinkItem = *glass;
        drink(*glass);
    } else {
        lose();
    }
}

void BarController::drink(BarItem& glass) {
    if (!glass.item_active)
        return;
    if (glass.item_type != BarItem::Kind::Beer) {
        endGame = true;
        lose();
        return;
    }
    startDrinking();
    glass.drinkUp(animationSpeed);
}

void BarController::startDrinking() {
    spawnElement = false;
    // Must be read before the timer is disarmed; drinkingDone() resumes the wait from it.
    saveAlarm0 = framesLeft(NextGlass);
    disarm(NextGlass);
    if (tobrikIns)
        tobrikIns->drink(animationSpeed);
}

void BarController::drinkingDone() {
    addScore(1);
    spawnElement = true;
    arm(NextGlass, std::max(1.0, saveAlarm0));
}

// Stops the play but not yet the run: that ends when the hero's Fail animation is over and calls
// end().
void BarController::lose() {
    freeze();
    isGameRunning = false;
    if (tobrikIns)
        tobrikIns->refuse();
}

void BarController::freeze() {
    isPause = true;
    // While he drinks, startDrinking() has already saved the wait, and reading the disarmed timer
    // would overwrite it.
    if (spawnElement) {
        saveAlarm0 = framesLeft(NextGlass);
        disarm(NextGlass);
    }
    for (BarItem& glass : all<BarItem>())
        glass.pause();
}

void BarController::end() {
    MiniGame_DataEnd();
}

void BarController::onStop() {
    destroyAll<BarItem>();
    endGame = true;
    freeze();
    destroyAll<BtnMiniEnd>();
    if (scoreLabel)
        scoreLabel->destroy();
    if (tobrikIns)
        tobrikIns->stop();
}

} // namespace tobrik
