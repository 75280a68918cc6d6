/*
 * Plays the protein catching minigame and checks catching, losing, timing, steering and the end of
 * a run. enter() writes the parameters before the game begins, which lets a test hold back all
 * items but one or hurry them on. landingX() foretells where an item comes down, and walkTo()
 * carries the bag there or aside of it. Where the order within a single frame matters, items are
 * placed by hand instead of waiting for thrown ones.
 */
#include "core/mini_data.h"
#include "core/needs.h"
#include "harness/fakes.h"
#include "minigames/catch_protein/catch_protein_game.h"
#include "support/game.h"

#include <fmt/core.h>

namespace tobrik {

namespace {

constexpr const char* ParamsFile = "model/games/params.ini";
/// One item, a second after the start, and no other for a long while.
constexpr const char* OneItem = "[Gym_CatchProtein]\nstartTimeSpawn=100\ntimeFalling=1.5\n";

const CatchProteinController& enter(Game& game, const std::string& params = OneItem) {
    game.writeData(ParamsFile, params);
    game.startAsAdult();
    game.play("Gym_CatchProtein");
    return *first<CatchProteinController>();
}

/// Holds an arrow key for as many frames as take him nearest to there.
void walkTo(Game& game, const CatchProteinController& catcher, double x) {
    // Rounded to whole frames, so he ends within half a KeySpeed of x, unless an edge stops him.
    const int steps = static_cast<int>(std::lround(std::abs(x - catcher.hero().x) / CatchProteinController::KeySpeed));
    if (steps == 0)
        return;
    const Key way = x < catcher.hero().x ? Key::Left : Key::Right;
    // keyDown itself runs the first frame of the walk, so one fewer is left.
    game.keyDown(way);
    game.step(steps - 1);
    game.keyUp(way);
}

/// Where the item will be once its lower edge has reached the top of the bag.
double landingX(const CatchProteinItem& item, double rim) {
    // y grows downward, so the loop steps on until the item's lower edge is level with the rim. It
    // ends only for an item that does fall.
    double frames = 0;
    while (item.positionAfter(frames).y + item.height() / 2 < rim)
        ++frames;
    return item.positionAfter(frames).x;
}

TEST(CatchProtein, WhatFallsInTheBagOrPastItDecidesTheRun) {
    enum Outcome { Caught, Lost, GoesOn };
    const struct {
        ItemType type;
        double offset; ///< Of the bag from where the item comes down.
        Outcome outcome;
    } cases[] = {{ItemType::Protein, 0, Caught}, {ItemType::Other, 0, Lost},     {ItemType::Protein, 80, Lost},
                 {ItemType::Other, 80, GoesOn},  {ItemType::Protein, 250, Lost}, {ItemType::Other, 250, GoesOn}};
    for (const auto& [type, offset, outcome] : cases) {
        SCOPED_TRACE(fmt::format("{} with the bag {} away", type == ItemType::Protein ? "protein" : "junk", offset));
        Game game;
        const CatchProteinController& catcher = enter(game);
        ASSERT_TRUE(game.runUntil([] { return exists<CatchProteinItem>(); }, 1.1));
        const Handle<CatchProteinItem> item = *first<CatchProteinItem>();
        // Replaces the type the game gave the item, while it is still in the air.
        item->itemType = type;
        const double x = landingX(*item, catcher.carried().bounds().top);
        // The offset points to the middle of the screen, where there is room: for an item at 100
        // with offset 250 the bag goes to 350, not to -150 beyond the edge.
        walkTo(game, catcher, x < viewCentre().x ? x + offset : x - offset);

        // Once it has hit the rim, the bag can't catch it any more.
        ASSERT_TRUE(game.runUntil([&] { return !item || item->uncaught || item->fading; }, 3));
        // The handle of an item that is gone is false, so it is tested before it is read.
        if (item && item->uncaught)
            walkTo(game, catcher, item->x);
        EXPECT_TRUE(game.runUntil([&] { return !item || !miniData->isRunning(); }, 3));
        EXPECT_EQ(miniData->isRunning(), outcome != Lost);
        EXPECT_EQ(catcher.score(), outcome == Caught ? 1 : 0);
        EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_CatchProtein"), outcome == Caught ? 1 : 0);
        EXPECT_EQ(game.missing(), std::vector<std::string>{});
    }
}

TEST(CatchProtein, ItemsComeOftenerAndFallFasterDownToALimit) {
    Game game;
    enter(game,
          "[Gym_CatchProtein]\nstartTimeSpawn=0.8\ndecrementTimeSpawn=0.2\ntimeFalling=1.3\ndecrementFalling=0.2\n");
    std::vector<int> frames;
    std::vector<double> falls;
    int newest = 0;
    for (int frame = 1; frame <= 150; ++frame) {
        game.step();
        for (const CatchProteinItem& item : all<CatchProteinItem>())
            if (item.serial() > newest) {
                // Serial numbers grow with each item, so one already counted is passed over in
                // later frames.
                newest = item.serial();
                frames.push_back(frame);
                // Repeated subtraction can leave tiny binary remainders, which the exact
                // comparison below would not forgive.
                falls.push_back(std::round(item.time * 100) / 100);
            }
    }
    // The interval is shortened before it is first used: 0.8 - 0.2 = 0.6 s is 36 frames, from 60
    // to 96; then 0.4 s is 24, to 120 and again to 144, as it shrinks no further.
    EXPECT_EQ(frames, (std::vector<int>{60, 96, 120, 144})) << "after 1 s, then 0.6, 0.4 and 0.4";
    EXPECT_EQ(falls, (std::vector<double>{1.3, 1.1, 0.9, 0.9}));
}

// Shortened past zero, an interval would stop the items for good and a fall would have no speed.
TEST(CatchProtein, ParametersShortenedPastZeroStillThrowItemsThatFall) {
    Game game;
    enter(game, "[Gym_CatchProtein]\nstartTimeSpawn=0.6\ndecrementTimeSpawn=5\ntimeFalling=0\n");
    int thrown = 0;
    int newest = 0;
    for (int frame = 0; frame < 120 && miniData->isRunning(); ++frame) {
        game.step();
        for (const CatchProteinItem& item : all<CatchProteinItem>()) {
            ASSERT_TRUE(std::isfinite(item.x) && std::isfinite(item.y));
            if (item.serial() > newest)
                newest = item.serial(), ++thrown;
        }
    }
    // The first comes after a second, so three within these two seconds mean intervals of half a
    // second at most.
    EXPECT_GE(thrown, 3);
    EXPECT_TRUE(game.runUntil([] { return !miniData->isRunning(); }, 5)) << "a protein reaches the floor";
}

TEST(CatchProtein, SteersByTheTiltAndOnTheDesktopByTheKeysWithinTheEdges) {
    using engine::DeviceKind;
    const struct {
        DeviceKind device;
        double tilt;
        std::optional<Key> key;
        int frames;
        // He starts at 360. Five frames at 10 px, from the key or from tilt 0.5 * speed 20, make
        // 50; the 60-frame walks stop at 75 and 645. The same tilt steers left on Desktop and
        // Android but right on IOS, and Android ignores the key.
        double x;
    } cases[] = {{DeviceKind::Desktop, 0, Key::Right, 5, 410},   {DeviceKind::Desktop, 0.5, {}, 5, 310},
                 {DeviceKind::Android, 0.5, Key::Right, 5, 310}, {DeviceKind::IOS, 0.5, {}, 5, 410},
                 {DeviceKind::Desktop, 0, Key::Left, 60, 75},    {DeviceKind::IOS, 1, {}, 60, 645}};
    for (const auto& [device, tilt, key, frames, x] : cases) {
        SCOPED_TRACE(fmt::format("device {} tilt {} for {} frames", static_cast<int>(device), tilt, frames));
        Game game(harness::Options{.device = device});
        const CatchProteinController& catcher = enter(game, "[Gym_CatchProtein]\nhorizontalSpeed=20\n");
        game.tilt(tilt);
        // Either way one frame runs here, which is why the next line runs one fewer.
        key ? game.keyDown(*key) : game.step();
        game.step(frames - 1);
        EXPECT_DOUBLE_EQ(catcher.hero().x, x);
        EXPECT_DOUBLE_EQ(catcher.carried().x, x);
    }
}

TEST(CatchProtein, OnceOverNothingMovesBehindTheEndPanel) {
    Game game;
    const CatchProteinController& catcher = enter(game, "[Gym_CatchProtein]\nstartTimeSpawn=0.5\n");
    game.wait(2);
    game.tapKey(Key::Back);
    ASSERT_FALSE(miniData->isRunning());

    std::vector<Vec2> inFlight;
    for (const CatchProteinItem& item : all<CatchProteinItem>())
        inFlight.push_back(item.position());
    ASSERT_GE(inFlight.size(), 2);
    const double frame = catcher.hero().frame();
    // Held through the whole wait, so he would walk off the middle if keys still worked.
    game.keyDown(Key::Left);
    game.wait(3);
    std::vector<Vec2> after;
    for (const CatchProteinItem& item : all<CatchProteinItem>())
        after.push_back(item.position());
    EXPECT_EQ(after, inFlight) << "no item moved, and none was thrown";
    EXPECT_EQ(catcher.hero().frame(), frame);
    EXPECT_EQ(catcher.hero().x, viewCentre().x);
}

// A protein that is gone ends the run before the bag's catches of that frame are judged, and two of them end it once.
TEST(CatchProtein, LostProteinEndsTheRunBeforeTheFramesCatches) {
    for (const int lost : {1, 2}) {
        SCOPED_TRACE(lost);
        Game game;
        const CatchProteinController& catcher = enter(game, "[Gym_CatchProtein]\nstartTimeSpawn=100\n");
        game.step();
        const double energy = GetNeed(Need::Energy);
        const Rect bag = catcher.carried().bounds();
        // Makes a protein that hangs still, since its speeds are zeroed; the caller changes what
        // it needs through the reference.
        const auto place = [&](Vec2 at) -> CatchProteinItem& {
            CatchProteinItem& item = create<CatchProteinItem>(at, 1.0, bag.top);
            item.itemType = ItemType::Protein;
            item.v0 = item.a = item.dx = 0;
            return item;
        };
        for (int onTheFloor = 0; onTheFloor < lost; ++onTheFloor) {
            CatchProteinItem& gone = place({100.0 + 500 * onTheFloor, catcher.hero().y + 5});
            // So faint that it is gone in the one frame run below, the same frame in which the
            // other is due in the bag.
            gone.fading = true;
            gone.alpha = 0.05;
        }
        // Into the middle of the bag in this frame.
        place({catcher.carried().x, bag.top - 50}).v0 = 20;
        game.step();

        EXPECT_FALSE(miniData->isRunning());
        EXPECT_EQ(catcher.score(), 0);
        EXPECT_EQ(miniData->scoreCurrent, 0);
        // Ending the run costs valNeedDec, so two lost proteins that ended it twice would take it
        // off twice.
        EXPECT_EQ(GetNeed(Need::Energy), energy - miniData->valNeedDec);
    }
}

} // namespace

} // namespace tobrik
