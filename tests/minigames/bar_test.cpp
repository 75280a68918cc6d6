/*
 * Plays the bar game, where glasses ride along a counter and one button drinks whatever stands at
 * its end. The tests enter the bar, wait or place a glass by hand before the first regular one is
 * due, tap, and then watch the controller, the glasses and miniData. A wrong tap first pauses the
 * bar for his face and ends the run after it, while a full beer falling off ends it at once.
 * Several tests count frames, 60 to a second.
 */
#include "core/mini_data.h"
#include "harness/fakes.h"
#include "minigames/bots/bar_bot.h"
#include "minigames/toilet/bar/bar_game.h"
#include "support/game.h"

namespace tobrik {

namespace {

/// Enters the bar with these parameters and the defaults for the rest, in the frame in which its room is made.
BarController& enter(Game& game, const std::string& params = "") {
    // The file is written even when no parameters are given, so the bar then runs on its defaults.
    game.writeData("model/games/params.ini", "[Toilet_Bar]\n" + params);
    game.startAsAdult();
    game.play("Toilet_Bar");
    return *first<BarController>();
}

/// Stands a glass on the counter with its left edge there.
template <typename Glass>
Glass& serve(const BarController& bar, double left) {
    const bool isBeer = std::is_same_v<Glass, BarBeer>;
    Glass& glass = create<Glass>(Vec2(bar.elementStartX, bar.elementY) + (isBeer ? BarController::BeerOffset : Vec2{}));
    // Where x lies within the glass doesn't matter: the glass is moved by the distance its left
    // edge is off. An edge at 700 that should be at 250 moves x by -450.
    glass.x += left - glass.left();
    return glass;
}

bool runEnds(Game& game) {
    return game.runUntil([] { return !miniData->isRunning(); }, 5);
}

/// Drinks the beer, and waits until he has put the mug down.
void drinkUp(Game& game, const BarController& bar) {
    // The score goes up when the mug is put down, not at the tap, so it tells when the drinking is
    // over.
    const int score = bar.score();
    game.tap(*bar.buttonDrink);
    ASSERT_TRUE(game.runUntil([&] { return bar.score() > score; }, 3));
}

TEST(Bar, TheFirstGlassComesAfterTwoSecondsAndATapBeforeThatLoses) {
    {
        // The braces end this game before the second one begins.
        Game game;
        enter(game);
        // Two seconds are 120 frames: after 119 the counter is still empty, and the next step
        // brings the glass.
        game.step(119);
        EXPECT_FALSE(exists<BarItem>());
        game.step();
        EXPECT_EQ(count<BarItem>(), 1);
    }
    Game game;
    const BarController& bar = enter(game);
    game.wait(1);
    game.tap(*bar.buttonDrink);
    EXPECT_TRUE(bar.isPause);
    EXPECT_TRUE(bar.tobrikIns->plays(BarTobrik::Fail));
    EXPECT_TRUE(miniData->isRunning()) << "he pulls his face first";
    EXPECT_TRUE(runEnds(game));
    EXPECT_EQ(miniData->scoreCurrent, 0);
    EXPECT_FALSE(exists<BarItem>());
}

TEST(Bar, ABeerIsDrunkWhileTheCounterWaitsAndCountsOnceTheMugIsDown) {
    Game game;
    BarController& bar = enter(game);
    // Half a second in, the counter is still empty, so the beer placed here is the one the tap
    // finds.
    game.wait(0.5);
    BarItem& beer = serve<BarBeer>(bar, 250);
    game.tap(*bar.buttonDrink);
    ASSERT_TRUE(bar.tobrikIns->plays(BarTobrik::Drink));
    EXPECT_FALSE(bar.spawnElement);
    EXPECT_FALSE(beer.item_active);
    const double standing = beer.x;

    // A tap while he drinks is ignored, and costs nothing.
    game.tap(*bar.buttonDrink);
    game.wait(0.25);
    EXPECT_TRUE(bar.tobrikIns->drikBeer) << "the mug is in his hand";
    // The mug on the counter is hidden, not destroyed, while he holds it; the same object comes
    // back emptied.
    EXPECT_EQ(beer.alpha, 0);
    EXPECT_EQ(beer.x, standing);
    EXPECT_FALSE(bar.isPause);
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_BarGulp_"), 1);

    ASSERT_TRUE(game.runUntil([&] { return bar.score() == 1; }, 3));
    EXPECT_EQ(beer.frame(), BarItem::Empty);
    EXPECT_EQ(beer.alpha, 1);
    EXPECT_EQ(beer.left(), BarController::putDownX()) << "it stands on the counter again";
    EXPECT_TRUE(bar.spawnElement);
    EXPECT_FALSE(bar.tobrikIns->drikBeer);

    // The wait for the next glass, which was due two seconds after the start, stood still while he drank: it goes on
    // from the tap's click, half a second and five frames in.
    int frames = 0;
    // A new glass starts beyond the right edge of the view, which tells it from the emptied mug.
    // The limit keeps the loop finite if none comes.
    for (; !first<BarItem>([](const BarItem& glass) { return glass.x > viewWidth(); }) && frames < 200; ++frames)
        game.step();
    EXPECT_EQ(frames, 120 - 30 - 5);
}

TEST(Bar, AnEmptiedMugAtTheEndMakesATapDoNothing) {
    Game game;
    BarController& bar = enter(game);
    game.wait(0.5);
    serve<BarBeer>(bar, 250);
    drinkUp(game, bar);
    // Stands behind the emptied mug, so it must not be reached over it.
    const BarBeer& full = serve<BarBeer>(bar, 300);

    game.tap(*bar.buttonDrink);
    EXPECT_TRUE(bar.spawnElement) << "the emptied mug is the first at the end";
    EXPECT_FALSE(bar.isPause);
    EXPECT_TRUE(full.item_active);

    // Once the emptied mug falls it no longer counts as the first, and the full beer can be drunk.
    ASSERT_TRUE(game.runUntil([&] { return first<BarItem>()->fall; }, 1)) << "the emptied mug rides off";
    drinkUp(game, bar);
    EXPECT_EQ(bar.score(), 2);
}

TEST(Bar, AJuiceOrNothingAtTheEndLosesOnceHisFaceIsOver) {
    for (const bool isJuice : {true, false}) {
        SCOPED_TRACE(isJuice ? "a juice" : "nothing");
        Game game;
        BarController& bar = enter(game);
        game.wait(0.5);
        // One beer is drunk first so that there is a score of 1 that the loss must keep.
        serve<BarBeer>(bar, 250);
        drinkUp(game, bar);
        game.wait(0.6); // The emptied mug is gone.
        if (isJuice)
            serve<BarJuice>(bar, 250);

        game.tap(*bar.buttonDrink);
        ASSERT_TRUE(bar.tobrikIns->plays(BarTobrik::Fail));
        EXPECT_TRUE(bar.isPause);
        const double place = first<BarItem>() ? first<BarItem>()->x : 0;
        game.wait(1);
        EXPECT_EQ(first<BarItem>() ? first<BarItem>()->x : 0, place) << "everything stands still";
        // A second tap during the face must not start it over: the sound below is counted once.
        game.tap(*bar.buttonDrink);
        EXPECT_TRUE(runEnds(game));
        EXPECT_EQ(miniData->scoreCurrent, 1);
        EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_BarYuck"), 1);
    }
}

TEST(Bar, TheEndButtonDuringHisFaceEndsTheRunOnce) {
    Game game;
    BarController& bar = enter(game);
    game.wait(1);
    game.tap(*bar.buttonDrink);
    ASSERT_TRUE(bar.tobrikIns->plays(BarTobrik::Fail));
    game.tap(*first<BtnMiniEnd>());
    ASSERT_FALSE(miniData->isRunning());
    EXPECT_FALSE(exists<BtnMiniEnd>());
    EXPECT_FALSE(bar.scoreLabel);
    // Standing still, the face can't reach its end, which is what would end the run.
    EXPECT_EQ(bar.tobrikIns->animationSpeed, 0) << "his face does not end it again";
    // Three more seconds would be time enough for a second ending to pay the coins again.
    const int money = userData->money;
    game.wait(3);
    EXPECT_EQ(userData->money, money);
    EXPECT_EQ(money, miniData->coinsEarned);
}

TEST(Bar, WhatRidesOffTheEndSmashesAndOnlyAFullBeerLoses) {
    const struct {
        const char* glass;
        bool ends;
    } cases[] = {{"juice", false}, {"emptied mug", false}, {"full beer", true}};
    for (const auto& [glass, ends] : cases) {
        SCOPED_TRACE(glass);
        Game game;
        BarController& bar = enter(game);
        game.wait(0.5);
        if (std::string_view(glass) == "juice") {
            // A juice may ride off undrunk, so it starts nearer the end.
            serve<BarJuice>(bar, 170);
        } else {
            serve<BarBeer>(bar, 250);
            if (!ends)
                drinkUp(game, bar);
        }
        ASSERT_TRUE(game.runUntil([] { return !exists<BarItem>(); }, 2));
        EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_GlassSmash_"), 1);
        EXPECT_EQ(miniData->isRunning(), !ends);
        EXPECT_FALSE(bar.tobrikIns->plays(BarTobrik::Fail)) << "a fallen beer ends it at once";
    }
}

TEST(Bar, EachGlassSpeedsTheCounterUpAndTheNextComesAfterTheSpacingOverTheSpeed) {
    Game game;
    // The first glass comes after the fixed two seconds. Each one then sets the next wait from the
    // speed before its own push: 400 / 4 = 100 frames, 400 / 4.5 = 88.9, so 89, and 400 / 5 = 80.
    const BarController& bar = enter(game, "startSpeedItems=4\ndistanceBeetweenItems=400\nacceleration=0.5\n");
    std::vector<int> gaps;
    std::vector<double> speeds;
    for (int frame = 1, last = 0; gaps.size() < 4; ++frame) {
        game.step();
        if (exists<BarItem>()) {
            gaps.push_back(frame - last);
            speeds.push_back(bar.speedElements);
            last = frame;
            // Clearing the counter makes the next glass show up as the first one again, and keeps
            // a full beer from falling and ending the run.
            destroyAll<BarItem>();
        }
    }
    EXPECT_EQ(gaps, (std::vector<int>{120, 100, 89, 80}));
    EXPECT_EQ(speeds, (std::vector<double>{4.5, 5, 5.5, 6}));
}

TEST(Bar, AReturnFromTheBackgroundLetsTheRunGoOnAndTheBackKeyEndsIt) {
    Game game;
    BarController& bar = enter(game);
    // The first glass came at two seconds and has been riding for half a second.
    game.wait(2.5);
    const double x = first<BarItem>()->x;
    game.away(600);
    game.step();
    EXPECT_TRUE(miniData->isRunning());
    EXPECT_LT(first<BarItem>()->x, x);
    game.tapKey(Key::Back);
    EXPECT_FALSE(miniData->isRunning());
    EXPECT_FALSE(exists<BarItem>());
    EXPECT_TRUE(bar.isPause);
}

TEST(Bar, TenMinutesAtTheBarLeaveNothingBehind) {
    // At a steady pace the bot drinks every beer, and the glasses go as fast as they come.
    Game game;
    const BarController& bar = enter(game, "acceleration=0\n");
    BarBot bot;
    // The bot reports how many seconds it lasted, so 60 means the run did not end.
    ASSERT_EQ(bot.playFor(game, 60), 60);
    // Counted after a minute, when everything that stays has been made; the allowance of four is
    // for the glasses on the counter at that moment.
    const int settled = count<Instance>();
    for (int minute = 1; minute < 10; ++minute) {
        ASSERT_EQ(bot.playFor(game, 60), 60);
        EXPECT_LE(count<Instance>(), settled + 4) << "after " << minute + 1 << " minutes";
        EXPECT_LE(count<BarItem>(), 4);
    }
    // At the default speed of 2 and spacing of 200 a glass comes every 100 frames while the
    // counter moves, which leaves ample room for a hundred beers in ten minutes.
    EXPECT_GT(bar.score(), 100);
}

TEST(Bar, ParametersThatWouldStopTheCounterAreLoggedAndTakeTheirDefaults) {
    Game game;
    // A speed of 0 would leave the glasses standing and the spacing divided by nothing, and an
    // animation speed of 0 would keep him from ever finishing a drink.
    const BarController& bar =
        enter(game, "startSpeedItems=0\ndistanceBeetweenItems=-5\nacceleration=-1\nanimationSpeed=0\n");
    EXPECT_EQ(bar.speedElements, 2);
    EXPECT_EQ(bar.distance, 200);
    EXPECT_EQ(bar.acceleration, 0);
    EXPECT_EQ(bar.animationSpeed, 1.5);
    EXPECT_TRUE(game.logged("startSpeedItems is 0"));
    EXPECT_TRUE(game.logged("acceleration is -1"));
    // Just past two seconds, when the first glass is due as usual.
    game.wait(2.1);
    EXPECT_TRUE(exists<BarItem>());
}

} // namespace

} // namespace tobrik
