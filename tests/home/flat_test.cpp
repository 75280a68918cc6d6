/*
 * Plays through the flat: rooms arranged in a ring, reached by swipes, need buttons or, in debug
 * mode, arrow keys, together with the sleep mode, the wardrobe and the need glasses. A slide takes
 * time, so the tests wait half a second before they read the settled room, or look at once when
 * the slide itself is the subject. The controller's roomCurrent changes while the finger is still
 * down, and a drag that fails has to put it back. The last suite repeats the layout check on
 * several display shapes with a fresh game for each age.
 */
#include "core/log.h"
#include "core/needs.h"
#include "core/particles.h"
#include "core/rooms.h"
#include "core/sound.h"
#include "core/time_data.h"
#include "hero/player.h"
#include "hero/player_sleep.h"
#include "home/flat/background_controller.h"
#include "home/flat/btn_need.h"
#include "home/flat/btn_photo.h"
#include "home/flat/btn_room_action.h"
#include "home/flat/btn_wardrobe.h"
#include "home/flat/display_time.h"
#include "home/flat/fade_controller.h"
#include "home/flat/main_menu_controller.h"
#include "home/home_test.h"
#include "home/progress/label_character.h"
#include "ui/ui.h"

namespace tobrik {

class Flat : public HomeTest {
protected:
    void swipe(double distance) {
        // The drag starts in the middle of the view, away from the buttons, because one that
        // starts on a button does not move the rooms.
        game.drag({360, 500}, {360 + distance, 500});
        game.wait(0.5);
    }
    static bool isSeated() {
        const std::string animation(the<Player>().skeleton().animation());
        // Both the movement of sitting down and the idle loop after it count as seated, so the
        // result does not depend on how far the animation has got.
        return animation.find("toilet_idle") != std::string::npos || animation.ends_with("toilet_down");
    }
};

TEST_F(Flat, SwipesGoRoundTheRingAndShortOnesSpringBack) {
    game.startAsAdult();
    const double margin = timeManager->swipeActionMargin;
    // Each row starts in the room where the one before it ended. A swipe of 20 - margin falls 20
    // short and springs back, while margin + 20 is enough to change the room.
    const std::tuple<double, Need, const char*> swipes[] = {
        {-300, Need::Energy, "Bedroom"}, {20 - margin, Need::Energy, "Bedroom"}, {0, Need::Energy, "Bedroom"},
        {300, Need::Food, "Kitchen"},    {margin + 20, Need::Respect, "Bench"},  {300, Need::Toilet, "Toilet"},
        {40, Need::Toilet, "Toilet"},
    };
    for (const auto& [distance, room, title] : swipes) {
        swipe(distance);
        EXPECT_EQ(userData->roomActive, room) << distance;
        EXPECT_TRUE(game.shows(title));
        // He must get up on leaving the toilet as well as sit down on entering it.
        EXPECT_EQ(isSeated(), room == Need::Toilet);
        for (const BtnNeed& button : all<BtnNeed>())
            EXPECT_EQ(button.selAlphaVal > 0.5, button.needID == room);
    }

    game.restart();
    EXPECT_EQ(userData->roomActive, Need::Toilet);
    EXPECT_TRUE(isSeated());
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

TEST_F(Flat, TheSlideCarriesOnFromWhereTheFingerLeftIt) {
    game.startAsAdult();
    game.press({600, 500});
    // The press gets a frame of its own before the finger moves.
    game.step();
    game.move({300, 500});
    const MainMenuController& flat = the<MainMenuController>();
    EXPECT_EQ(flat.roomCurrent, Need::Energy);
    // The finger has gone 300 to the left and rooms lie 720 apart, so the new room still has 720 -
    // 300 = 420 to go.
    EXPECT_EQ(flat.roomOffset(), 420);

    game.release();
    game.step();
    EXPECT_TRUE(flat.isSliding());
    // The slide must begin at the offset of the finger; starting from a full 720 would make the
    // room jump.
    EXPECT_NEAR(flat.roomOffset(), 420, 1e-6);
}

TEST_F(Flat, ADragThatComesToNothingLeavesTheRoomAsItWas) {
    game.startAsAdult();
    goTo(Need::Toilet);
    // The interrupted pass comes last because its panel is not closed here, and an open panel
    // blocks swipes.
    for (const bool interrupted : {false, true}) {
        game.press({600, 500});
        game.step();
        // At 400 this is far enough to change the room, so the flat has a change to undo in both
        // passes.
        game.move({200, 500});
        if (interrupted)
            SpawnGrid("lo_grid_gym");
        else
            game.move({600, 500});
        game.release();
        game.wait(1);
        EXPECT_EQ(the<MainMenuController>().roomCurrent, Need::Toilet);
        EXPECT_TRUE(game.shows("Toilet"));
        EXPECT_TRUE(isSeated());
    }
}

TEST_F(Flat, NothingSlidesFromAButtonUnderAPanelOrDuringASlide) {
    game.startAsAdult();
    game.drag(the<BtnWardrobe>().position(), {200, 500});
    game.wait(0.5);
    EXPECT_EQ(userData->roomActive, Need::Food);

    // The three taps follow without a wait. The first starts the slide to the gym, and the other
    // two fall into it and must have no effect.
    game.tap(the<BtnNeed>("2"));
    game.tap(the<BtnNeed>("4"));
    game.tap(the<BtnRoomAction>());
    EXPECT_TRUE(game.logged("previous room transition still in progress"));
    EXPECT_EQ(timesPlayed(RefuseSound), 1);
    game.wait(0.5);
    EXPECT_EQ(panelName(), "");

    // The same button does open the panel once the slide is over, so it was the slide that held it
    // back before.
    tap<BtnRoomAction>();
    EXPECT_EQ(panelName(), "lo_grid_gym");
    swipe(300);
    EXPECT_EQ(userData->roomActive, Need::Gym);
}

TEST_F(Flat, InDebugModeTheArrowKeysGoOnRoundTheRing) {
    game.startAsAdult();
    const MainMenuController& flat = the<MainMenuController>();
    game.tapKey(Key::Right);
    EXPECT_FALSE(flat.isSliding()) << "not without debug mode";

    isDebugMode = true;
    // The second press undoes the first, so the pair shows both directions and ends in the kitchen
    // again.
    const std::tuple<Key, Need, double> presses[] = {{Key::Left, Need::Respect, -1}, {Key::Right, Need::Food, 1}};
    for (const auto& [key, room, side] : presses) {
        game.keyDown(key);
        EXPECT_EQ(flat.roomCurrent, room);
        // A room on the left has a negative offset and one on the right a positive one; multiplied
        // by the side, both must be above zero.
        EXPECT_GT(flat.roomOffset() * side, 0) << "the new room comes in from the side the key points to";
        game.keyUp(key);
        game.wait(0.5);
        EXPECT_EQ(userData->roomActive, room);
    }

    userData->isSleepMode = true;
    // Debug mode is still on, so sleep is the one thing that stops the key.
    game.tapKey(Key::Right);
    EXPECT_TRUE(game.logged("RoomChange prevented - sleep mode is active"));
    EXPECT_EQ(userData->roomActive, Need::Food);
    isDebugMode = false;
}

TEST_F(Flat, AKidHasThreeRoomsAndTheirButtonsAreCentred) {
    game.startAsKid();
    // Three buttons at a spacing of 140 are centred on 360: 360 - 140 = 220 and 360 + 140 = 500.
    EXPECT_EQ(the<BtnNeed>("0").x, 220);
    EXPECT_EQ(the<BtnNeed>("1").x, 360);
    EXPECT_EQ(the<BtnNeed>("3").x, 500);
    // From the kitchen, three swipes in the same direction must come back to it, which shows that
    // the ring has closed over the rooms a kid lacks.
    for (const Need room : {Need::Energy, Need::Toilet, Need::Food}) {
        swipe(-300);
        EXPECT_EQ(userData->roomActive, room);
    }
    EXPECT_EQ(BackgroundController::frameOf(Need::Toilet), 2);
}

TEST_F(Flat, AGlassMovesAtOneSpeedOrJumpsIfItHasNoTime) {
    game.startAsAdult();
    const BtnNeed& glass = the<BtnNeed>("0");
    SetNeed(Need::Food, 40);
    UpdateBtnNeed();
    game.step(30);
    EXPECT_NEAR(glass.nFillVisible, 50, 0.5);
    // For a glass that starts at 100, a fall to 50 in 30 steps is 5/3 a step, so 40 is reached at
    // step 36. The exact comparison after 37 shows that it stops on the value and does not run
    // past it.
    game.step(7);
    EXPECT_EQ(glass.nFillVisible, 40);

    // With no time to spread the change over, the glass has to be at its new value after a single
    // step.
    gameData->needBtnFillTime = 0;
    SetNeed(Need::Food, 90);
    UpdateBtnNeed();
    game.step();
    EXPECT_EQ(glass.nFillVisible, 90);
}

TEST_F(Flat, TheWardrobeWaitsForItsLevelAndThePaneLeadsToTheCharacterScreen) {
    game.startAsAdult();
    gameData->wardrobeRequirement = 4;
    // The requirement was changed after the button had been set up, so its lock has to be worked
    // out again.
    the<BtnWardrobe>().refreshLock();
    tap<BtnWardrobe>();
    EXPECT_EQ(game.room(), "rm_Game");
    EXPECT_TRUE(game.shows("Level 4"));

    // The points for one level are enough to open a wardrobe that asks for level 4.
    AddExperience(userData->expPointNeeded);
    game.wait(0.5);
    game.tapKey(Key::Back);
    game.wait(0.5);
    tap<BtnWardrobe>();
    EXPECT_EQ(game.room(), "rm_Wardrobe");

    game.restart();
    tap<LabelCharacter>();
    EXPECT_EQ(game.room(), "rm_Character");
}

TEST_F(Flat, ANightsSleepOutlastsARestartAndFillsTheEnergy) {
    game.startAsAdult();
    SetNeed(Need::Energy, 60);
    goTo(Need::Energy);

    game.tap(the<BtnRoomAction>());
    EXPECT_TRUE(userData->isSleepMode);
    EXPECT_FALSE(ShowsNight()) << "the look changes only behind the black";
    // The mode is already on but the fade is still running, so this second tap must be refused and
    // not wake him.
    game.tap(the<BtnRoomAction>());
    EXPECT_TRUE(game.logged("change prevented"));
    game.wait(1.5);
    // Neither a swipe nor a need button may lead out of the bedroom during sleep.
    swipe(300);
    goTo(Need::Food);
    EXPECT_EQ(userData->roomActive, Need::Energy);

    // Falling asleep has saved, so it needs no orderly close.
    game.kill(20 * 60);
    game.goHome();
    EXPECT_TRUE(ShowsNight());
    EXPECT_TRUE(exists<PlayerSleep>());
    // The sleeping figure is an object of its own, so the standing hero stays in the room but is
    // invisible.
    EXPECT_EQ(the<Player>().alpha, 0);
    EXPECT_TRUE(audio().isPlaying("snd_SleepMusic"));
    EXPECT_TRUE(game.shows("Fully rested in"));

    // Eight hours away fill the rest of the energy, so the countdown is gone, yet he sleeps on
    // until he is woken.
    game.restart(8 * 3600);
    EXPECT_FALSE(game.shows("Fully rested in"));
    toggleSleep();
    EXPECT_EQ(GetNeedShare(Need::Energy), 1);
    EXPECT_FALSE(ShowsNight());
    EXPECT_FALSE(exists<PlayerSleep>());
    EXPECT_EQ(the<Player>().alpha, 1);
    EXPECT_FALSE(audio().isPlaying("snd_SleepMusic"));
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

TEST_F(Flat, TheSleepFadeCoversEveryControlAndTheActionButtonDarkensWithIt) {
    for (const bool isAdult : {false, true}) {
        isAdult ? game.startAsAdult() : game.startAsBaby();
        const double fade = the<FadeController>().depth;
        for (const ButtonSingleImage& button : all<ButtonSingleImage>())
            if (!button.isGridComponent && !dynamic_cast<const BtnRoomAction*>(&button)) {
                EXPECT_GT(button.depth, fade) << button.className() << (isAdult ? " of an adult" : " of a baby");
            }
    }

    goTo(Need::Energy);
    game.tap(the<BtnRoomAction>());
    // The tint is compared at the very moment of full black, since it changes along with the fade.
    ASSERT_TRUE(game.runUntil([] { return the<FadeController>().darkness() == 1; }));
    EXPECT_EQ(the<BtnRoomAction>().tint, Black);
}

TEST_F(Flat, TheSleepCountdownCountsThePeriodsThatAreMissing) {
    game.startAsAdult();
    goTo(Need::Energy);
    toggleSleep();
    // Energy lacks 40 points, which is 4 periods of 10. The first ends in 100 seconds and the
    // other three take 600 each, so 1900 seconds remain. That is 31 whole minutes, shown as 32,
    // and it stays so for another 40 seconds, longer than the waits below.
    SetNeed(Need::Energy, 60);
    timeManager->config[DayPart::Night][Need::Energy] = {600, 10};
    timeManager->timer.periodEnd[DayPart::Night][Need::Energy] = engine::now() + 100;
    EXPECT_TRUE(game.runUntil([&] { return game.shows("00:32"); }, 3));
    // The colon blinks, so the same time must also appear with a gap in its place.
    EXPECT_TRUE(game.runUntil([&] { return game.shows("00 32"); }, 2));
}

TEST(Countdowns, AreWrittenShortOrLong) {
    // The short form is in hours and minutes and adds one to the whole minutes, even to an exact
    // number: 3600 seconds are 60 minutes and give 01:01. The long form shows hours from 3600
    // seconds on. Zero and negative durations give 00:00 in both.
    const std::tuple<UnixTime, const char*, const char*> cases[] = {
        {-5, "00:00", "00:00"},   {0, "00:00", "00:00"},       {90, "00:02", "01:30"},
        {3599, "01:00", "59:59"}, {3600, "01:01", "01:00:00"}, {3725, "01:03", "01:02:05"},
    };
    for (const auto& [duration, brief, full] : cases) {
        EXPECT_EQ(FormatTime(duration, TimeForm::Short), brief);
        EXPECT_EQ(FormatTime(duration), full);
    }
}

TEST_F(Flat, ItSnowsOnTheBenchAtChristmasOnly) {
    game.startAsAdult();
    goTo(Need::Respect);
    EXPECT_FALSE(exists<ParticleGen>());
    EXPECT_EQ(BackgroundController::frameOf(Need::Respect), 4);

    // The difference is the number of seconds to let pass, so the next start falls on 24 December.
    // The room is remembered, so he is still at the bench.
    game.restart(engine::toUnixTime({2026, 12, 24}) - engine::now());
    EXPECT_TRUE(exists<ParticleGen>());
    EXPECT_EQ(BackgroundController::frameOf(Need::Respect), 6);
}

TEST(PhotoButton, IsLeftOutOnIos) {
    // The device is fixed when the game is built, so the fixture's own game would not do.
    Game game({.device = engine::DeviceKind::IOS});
    game.startAsAdult();
    EXPECT_FALSE(exists<BtnPhoto>());
}

} // namespace tobrik

namespace tobrik {

class EveryDisplay : public testing::TestWithParam<engine::Vec2> {};

// On a display wider than the room's shape the backdrop is cropped, and the hero must still stand on its floor, clear
// of the need buttons along the bottom, and the backdrop must still cover the view.
TEST_P(EveryDisplay, TheHeroStandsAboveTheNeedButtonsOnAFloorThatCoversTheView) {
    for (const bool adult : {false, true}) {
        // Each age gets a new game, because the display size is set when it is built.
        Game game({.displaySize = GetParam()});
        adult ? game.startAsAdult() : game.startAsKid();
        game.wait(1);
        const Player* hero = first<Player>();
        ASSERT_TRUE(hero);
        // Without this check the loop below would pass on a flat that has no buttons.
        ASSERT_GT(count<BtnNeed>(), 0);
        for (const BtnNeed& button : all<BtnNeed>())
            EXPECT_LT(hero->bounds().bottom, button.bounds().top) << (adult ? "adult" : "kid");
        const Sprite rooms = BackgroundController::roomSet();
        // The room picture is scaled to the width of the view, and this is half of its height at
        // that scale. Centred at the lifted floor, it must reach the top edge and the bottom edge
        // of the view.
        const double half = rooms.height() * viewWidth() / rooms.width() / 2;
        EXPECT_LE(viewCentre().y + FloorLift() - half, 0);
        EXPECT_GE(viewCentre().y + FloorLift() + half, viewHeight());
    }
}

// The shapes are 9:16, the narrower 9:20 and the wider 3:4.
INSTANTIATE_TEST_SUITE_P(Shapes, EveryDisplay,
                         testing::Values(engine::Vec2(432, 768), engine::Vec2(1080, 2400), engine::Vec2(768, 1024)));

} // namespace tobrik
