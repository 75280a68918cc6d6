/*
 * Runs an upward climb in which the hero never rises past mid-view: followHero() moves the
 * backdrop and the items down instead. The list of rows is kept from lowest to highest, and
 * replaceRow() drops the first entry and builds a new row above the last. Rows carry rising
 * numbers, which scoreRow() compares with the hero's best so far. Play waits for the first touch,
 * and gameEnd then bars both a new start and new rows.
 */
#include "minigames/toilet/beer_jump/beer_jump_game.h"

#include "core/log.h"
#include "minigames/toilet/beer_jump/beer_jump_helicopter.h"
#include "minigames/toilet/beer_jump/beer_jump_sills.h"
#include "minigames/toilet/beer_jump/beer_jump_windows.h"

#include <algorithm>

namespace tobrik {

namespace {

/// The seconds before the first helicopter, and between the others.
constexpr double FirstHelicopterFrom = 20, FirstHelicopterTo = 30;
constexpr double NextHelicopterFrom = 15, NextHelicopterTo = 22;
constexpr int RowsAtStart = 6;

// Clamped before the cast, since converting a double that does not fit an int is undefined: 5e9
// becomes 1e9, and anything below -1 becomes -1.
int rowThreshold(std::string_view key) {
    return static_cast<int>(std::clamp(GameParam(key), -1.0, 1e9));
}

} // namespace

void MiniBeerJump_LoadParams(const IniFile& ini, std::string_view section) {
    ReadGameParams(ini, section,
                   {{"gameScoreIncrement", 1},
                    {"end5Platform", 10},
                    {"end4Platform", 20},
                    {"end3Platform", 40},
                    {"end2Platform", 75},
                    {"speedJump", 30},
                    {"speedSuperJump", 50},
                    {"horizontalSpeed", 50},
                    {"tobrikGravity", 1},
                    {"distanceBetweenPlatform", 300}});
}

void MiniBeerJump_Pause() {
    StopGame();
}

void BeerJumpGameController::onCreate() {
    MiniGameController::onCreate();
    readParams();
    placeStart();
    gameEnd = false;
    isGameRunning = false;
    buildFirstRows();
    scoreLabel->depth = BeerJumpDepth::Hero - 1;

    engine::Backdrop& backdrop = engine::backdrop();
    backdrop.tiled = true;
    // Fits the picture to the view's width; the floor of 1 avoids a division by zero for a sprite
    // without width. The scaled height below is what followHero() wraps by.
    backdrop.scale = uniform(viewWidth() / std::max(1.0, backdrop.sprite.width()));
    bgHeight = backdrop.sprite.height() * backdrop.scale.y;
}

void BeerJumpGameController::readParams() {
    gameScoreInc = std::clamp(GameParam("gameScoreIncrement"), 0.0, 10'000.0);
    thresholds = {rowThreshold("end5Platform"), rowThreshold("end4Platform"), rowThreshold("end3Platform"),
                  rowThreshold("end2Platform")};
    speedJump = PositiveGameParam("speedJump", 30);
    speedSuperJump = PositiveGameParam("speedSuperJump", 50);
    horizontalSpeed = GameParam("horizontalSpeed");
    tobrikGravity = PositiveGameParam("tobrikGravity", 1);
    distanceBetweenPlatform = PositiveGameParam("distanceBetweenPlatform", 300);
}

void BeerJumpGameController::placeStart() {
    const Vec2 feet = {viewWidth() / 2, viewHeight()};
    tobrikIns = create<BeerJumpTobrik>(feet);
    bottomStartIns = create<BeerJumpBottomStart>(feet);
    wallStart = create<BeerJumpWall>(feet - Vec2(0, bottomStartIns->height() / 2));
}

// Rows go up from the bottom, one spacing apart: in a view 1920 high with a spacing of 300 they
// stand at 1620, 1320 and so on up to 120.
void BeerJumpGameController::buildFirstRows() {
    const double d = distanceBetweenPlatform;
    addRow(viewHeight() - d);
    for (int k = 1; k < RowsAtStart; ++k) {
        ++counterPlatform;
        addRow(viewHeight() - d * (k + 1));
    }
}

void BeerJumpGameController::addRow(double y) {
    BeerJumpPlatform& row = create<BeerJumpPlatform>({0, y});
    row.position = counterPlatform;
    row.build();
    platforms.push_back(row);
}

void BeerJumpGameController::replaceRow() {
    if (gameEnd || platforms.empty())
        return;
    LogDebug("BeerJumpGamePlatform - new platform");
    platforms.pop_front();
    // Measured from the top row's present place, since rows may have moved since they were built.
    // With no such row left, the bottom of the view serves instead.
    const double top = platforms.empty() || !platforms.back() ? viewHeight() : platforms.back()->y;
    ++counterPlatform;
    addRow(top - distanceBetweenPlatform);
}

// Pays for every row climbed since the best one, so skipped rows count and a return to a lower row
// brings nothing. The product is cut to a whole number: from row 3 to row 5 at 1.5 gives 3, a
// single row gives 1.
void BeerJumpGameController::scoreRow(int row) {
    BeerJumpTobrik& hero = *tobrikIns;
    if (hero.previousSill >= row)
        return;
    addScore(static_cast<int>((row - hero.previousSill) * gameScoreInc));
    hero.previousSill = row;
}

void BeerJumpGameController::endPlay() {
    isGameRunning = false;
    gameEnd = true;
}

void BeerJumpGameController::onTimer(int slot) {
    if (slot != Helicopter) {
        MiniGameController::onTimer(slot);
        return;
    }
    create<BeerJumpHelicopter>({viewWidth(), BeerJumpHelicopter::FlightY});
    // The timer rearms itself; at 60 frames a second the next wait is 900 to 1320 frames.
    arm(Helicopter, randomReal(NextHelicopterFrom, NextHelicopterTo) * frameRate());
}

void BeerJumpGameController::onStep() {
    MiniGameController::onStep();
    if (!isGameRunning && !gameEnd && input().pointerHeld() && tobrikIns) {
        isGameRunning = true;
        tobrikIns->start();
        // Armed at the start of play, so that time spent waiting for the first touch does not
        // count.
        arm(Helicopter, randomReal(FirstHelicopterFrom, FirstHelicopterTo) * frameRate());
    }
    followHero();
}

// Acts only when he is above the middle, and never scrolls back as he falls. In a view 1920 high,
// a hero at 900 is set to 960 and the rest moves down by 60.
void BeerJumpGameController::followHero() {
    if (!tobrikIns || tobrikIns->y >= viewHeight() / 2)
        return;
    const double distance = viewHeight() / 2 - tobrikIns->y;
    tobrikIns->y = viewHeight() / 2;
    engine::Backdrop& backdrop = engine::backdrop();
    backdrop.offset.y += distance;
    // Taking off one whole picture height leaves the tiled backdrop looking the same and keeps the
    // offset from growing without end.
    if (bgHeight > 0 && backdrop.offset.y >= bgHeight)
        backdrop.offset.y -= bgHeight;
    for (BeerJumpItem& item : all<BeerJumpItem>()) {
        item.y += distance;
        if (item.y > viewHeight() + item.height())
            item.destroy();
    }
}

// Halts the moving things where they stand; gameEnd comes first, so a held finger cannot start the
// play again.
void BeerJumpGameController::onStop() {
    gameEnd = true;
    for (BeerJumpSillBroken& sill : all<BeerJumpSillBroken>())
        sill.animationSpeed = 0;
    if (tobrikIns)
        tobrikIns->freeze();
    for (BeerJumpBaba& woman : all<BeerJumpBaba>())
        woman.freeze();
    for (BeerJumpPot& pot : all<BeerJumpPot>())
        pot.stop = true;
    for (BeerJumpHelicopter& helicopter : all<BeerJumpHelicopter>())
        helicopter.animationSpeed = 0;
}

} // namespace tobrik
