/*
 * Plays the character room by taps from the home screen and checks what it shows: the level bar,
 * the sliding stats drawer, the needs' bars and the buffs' countdowns. The fixture's enter() goes
 * in by the level pane and slide() taps the arrow or the bar, so a test first starts the game at
 * an age, then enters, then slides. Stock files, needs and experience are set before entering. The
 * last test stands outside the fixture because it needs a Game built for another device.
 */
#include "core/needs.h"
#include "core/room_fades.h"
#include "core/sound.h"
#include "core/texts.h"
#include "harness/fakes.h"
#include "hero/character_buttons.h"
#include "hero/level_status.h"
#include "hero/player.h"
#include "hero/stats_panel.h"
#include "home/home_test.h"
#include "home/progress/label_character.h"

#include <algorithm>
#include <fmt/core.h>

namespace tobrik {

class CharacterScreen : public HomeTest {
protected:
    /// From the home screen, by the level pane, until the room has faded in.
    void enter() {
        tap<LabelCharacter>();
        // Both conditions matter: the room is already current while RoomEnterAnim still runs, and
        // the tests tap only when the fade is over.
        ASSERT_TRUE(game.runUntil([] { return currentRoom() == rm_Character && !exists<RoomEnterAnim>(); }));
    }

    StatsPanel& drawer() { return the<StatsPanel>(); }
    // The arrow and the bar work the same drawer. The word "arrow" picks the first, and any other
    // word taps the bar.
    void slide(std::string_view by = "arrow") {
        if (by == "arrow")
            game.tap(the<LevelStatusArrow>());
        else
            game.tap(the<LevelStatus>());
    }
};

TEST_F(CharacterScreen, TheLevelPaneLeadsToTheBarToTheMainThemeAndBack) {
    game.startAsAdult(12);
    // A quarter of the level's need is too little to level up, and the sum is read back from
    // userData so that the checks follow what was really credited.
    AddExperience(userData->expPointNeeded / 4);
    const int gained = userData->experience;
    enter();

    const LevelStatus& bar = the<LevelStatus>();
    EXPECT_EQ(bar.txtLevel, "Level 12");
    // The text counts experience over the whole game, the bar only within the level. With made-up
    // figures of 1000 points at the level's start and 50 gained of 200 needed, the text begins
    // with 1050 while the bar is 50/200, a quarter full.
    EXPECT_EQ(bar.txtExperience, fmt::format("{}/{} XP", userData->expPointCur + gained, userData->expPointNext));
    EXPECT_NEAR(bar.barWidth, Sprite("spr_LevelStatusFill").width() * gained / userData->expPointNeeded, 1e-9);
    EXPECT_TRUE(game.shows("Settings"));
    EXPECT_EQ(timesPlayed(MainTheme), 1);
    EXPECT_FALSE(engine::view(StatsPanel::clipView).visible);

    tap<BtnCharacterBack>();
    ASSERT_TRUE(game.runUntilRoom("rm_Game"));
    enter();
    // The theme starts anew with each entry, so the second visit makes two.
    EXPECT_EQ(timesPlayed(MainTheme), 2);
    game.tapKey(Key::Back);
    ASSERT_TRUE(game.runUntilRoom("rm_Game"));
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

TEST_F(CharacterScreen, AtTheLevelCapTheBarIsFullAndBothNumbersAgree) {
    game.startAsAdult(60);
    enter();
    const LevelStatus& bar = the<LevelStatus>();
    // Compared exactly, unlike the quotient above: at the cap the fill has the sprite's full
    // width, whatever experience has gathered.
    EXPECT_EQ(bar.barWidth, Sprite("spr_LevelStatusFill").width());
    const int total = userData->expPointCur + userData->experience;
    EXPECT_EQ(bar.txtExperience, fmt::format("{}/{} XP", total, total));
}

TEST_F(CharacterScreen, TheDrawerSlidesOutAndBackAndTurnsRoundMidway) {
    game.startAsAdult();
    enter();
    StatsPanel& panel = drawer();
    // Sounds are counted from here, because the way into the room may have clicked already.
    const int clicks = timesPlayed(ClickSound);

    slide();
    // 0.6 seconds cover the whole slide; the 0.1 used further down catches the drawer on its way.
    game.wait(0.6);
    EXPECT_TRUE(panel.statsPane);
    // Fully out, the position equals the pane's height; shut, it is 0. The depth changes with it,
    // between depthOn and depthOff.
    EXPECT_EQ(panel.statsPanePos, panel.statsPaneHeight);
    EXPECT_EQ(panel.depth, panel.depthOn);
    const engine::View& clip = engine::view(StatsPanel::clipView);
    EXPECT_TRUE(clip.visible);
    // Area and port are the same rectangle, so the clipped drawer is drawn unscaled and in its
    // place.
    EXPECT_EQ(clip.area, clip.port);
    EXPECT_NEAR(clip.area.height(), panel.statsPaneHeight - 20, 1e-9);
    EXPECT_TRUE(game.shows("Respect"));
    EXPECT_TRUE(game.shows("Hide"));

    slide("bar");
    game.wait(0.6);
    EXPECT_FALSE(panel.statsPane);
    EXPECT_EQ(panel.statsPanePos, 0);
    EXPECT_EQ(panel.depth, panel.depthOff);
    EXPECT_FALSE(clip.visible);

    slide();
    game.wait(0.1);
    // Taken just before the second tap. Had that tap been ignored, the drawer would have gone on
    // past this value.
    const double halfway = panel.statsPanePos;
    EXPECT_GT(halfway, 0);
    slide("bar");
    game.wait(0.1);
    EXPECT_LT(panel.statsPanePos, halfway) << "the second tap turns it round";
    game.wait(0.5);
    EXPECT_EQ(panel.statsPanePos, 0);
    EXPECT_FALSE(panel.statsPane) << "it never got all the way out";
    // Four slides were asked for, and the one that turned the drawer round in mid course clicks
    // like the others.
    EXPECT_EQ(timesPlayed(ClickSound), clicks + 4);
}

TEST_F(CharacterScreen, OnlyTheDrawerThatIsOutTakesATap) {
    game.startAsAdult();
    enter();
    StatsPanel& panel = drawer();
    // The same point serves both taps, so the drawer's state is the one thing that differs between
    // them.
    const Vec2 onTheHero = the<Player>().bounds().centre();
    game.tap(onTheHero);
    game.wait(0.6);
    EXPECT_EQ(panel.statsPanePos, 0) << "shut, it lies hidden over the hero";

    slide();
    game.wait(0.6);
    ASSERT_TRUE(panel.statsPane);
    game.tap(onTheHero);
    game.wait(0.6);
    EXPECT_EQ(panel.statsPanePos, 0) << "out, a tap on it slides it back";
}

TEST_F(CharacterScreen, EachNeedShowsItsRoundedValueOnABarOfItsColour) {
    game.startAsAdult();
    // The cases lie on both sides of these two limits. A share equal to a limit still has the
    // lower colour: 33/100 is red and 34/100 yellow, 66/100 is yellow and 67/100 green. A maximum
    // of 0 gives red.
    gameData->needGreen = 0.66;
    gameData->needYellow = 0.33;
    const std::tuple<double, double, NeedBarColour> cases[] = {
        {0, 100, NeedBarColour::Red},     {33, 100, NeedBarColour::Red},   {34, 100, NeedBarColour::Yellow},
        {66, 100, NeedBarColour::Yellow}, {67, 100, NeedBarColour::Green}, {100, 100, NeedBarColour::Green},
        {0, 0, NeedBarColour::Red},
    };
    for (const auto& [value, maximum, colour] : cases)
        EXPECT_EQ(NeedBarColourOf(value, maximum), colour) << value << "/" << maximum;

    // 41.6 has to appear as 42, and an empty need as 0 rather than as nothing. Both texts are
    // checked against the Gym's maximum, so the two maximums must round alike.
    SetNeed(Need::Gym, 0);
    SetNeed(Need::Toilet, 41.6);
    enter();
    slide();
    game.wait(0.6);
    const int maximum = static_cast<int>(std::round(userData->needsMax[Need::Gym]));
    EXPECT_TRUE(game.shows(fmt::format("0/{}", maximum)));
    EXPECT_TRUE(game.shows(fmt::format("42/{}", maximum)));
    for (const int need : {0, 1, 2, 3, 4})
        EXPECT_TRUE(game.shows("'" + GetText(fmt::format("stats#n{}_desc", need)) + "'")) << need;
}

TEST_F(CharacterScreen, OpeningTheSettingsShutsTheDrawer) {
    game.startAsAdult();
    enter();
    slide();
    game.wait(0.6);
    ASSERT_TRUE(drawer().statsPane);

    const int clicks = timesPlayed(ClickSound);
    // The drawer gets no tap of its own here; it shuts because the settings open.
    game.tap(the<BtnSettings>().bounds().centre() + Vec2(0, 40));
    game.wait(0.6);
    EXPECT_EQ(panelName(), "lo_settings");
    EXPECT_EQ(drawer().statsPanePos, 0);
    EXPECT_EQ(timesPlayed(ClickSound), clicks + 2) << "the button's and the drawer's";
    EXPECT_FALSE(exists<BtnAchievements>() || exists<BtnLeaderboards>()) << "the desktop has no game service";
}

TEST_F(CharacterScreen, EachRunningBuffCountsDownAndGoesAtItsEnd) {
    // A value holds the percentage and the minutes: 50|90 gives +50% for an hour and a half, 10|2
    // gives +10% for two minutes.
    game.writeData("model/consumables/bench.ini", "[gum]\ntype=BUFF\ntarget=EXPERIENCE\nvalue=50|90\n"
                                                  "[clover]\ntype=BUFF\ntarget=GOLD\nvalue=10|2\n");
    game.startAsAdult();
    goTo(Need::Respect);
    give(InventoryType::Bench, "gum");
    give(InventoryType::Bench, "clover");
    enter();
    // More than a second passes, so the countdowns have left their full 90 and 2 minutes.
    game.wait(1.1);
    for (const char* text : {"+50%", "+10%"})
        EXPECT_TRUE(game.shows(text)) << text;
    // The colons blink, and the seconds go on.
    const auto countdownStarting = [&](std::string_view start) {
        // The copy has its blanks turned into colons, so "01 29 57" matches as "01:29:57". Exactly
        // one more character is allowed, the last digit of the seconds, which depends on how long
        // entering took.
        return std::ranges::any_of(game.texts(), [start](std::string text) {
            std::ranges::replace(text, ' ', ':');
            return text.size() == start.size() + 1 && text.starts_with(start);
        });
    };
    EXPECT_TRUE(countdownStarting("01:29:5"));
    EXPECT_TRUE(countdownStarting("01:5"));

    // The jump uses up the two minutes of the clover and leaves the gum well over an hour. The
    // wait after it gives the room time to notice.
    game.jumpClock(2 * 60);
    game.wait(1.1);
    EXPECT_FALSE(game.shows("+10%"));
    EXPECT_TRUE(game.shows("+50%"));
    EXPECT_EQ(userData->bonusBuff[BuffKind::Gold], 0);
    EXPECT_TRUE(game.logged("GOLD buff passed"));
}

TEST_F(CharacterScreen, AKidHasNoDrawerAndHisBarOpensNothing) {
    game.startAsKid();
    enter();
    // The arrow is absent along with the drawer, so the bar is all that is left to tap.
    EXPECT_FALSE(exists<StatsPanel>() || exists<LevelStatusArrow>());
    game.tap(the<LevelStatus>());
    game.wait(0.6);
    EXPECT_FALSE(engine::view(StatsPanel::clipView).visible);
    EXPECT_EQ(currentRoom(), rm_Character);
}

TEST(CharacterScreenServices, SignedInOnIOSTheAchievementsAndLeaderboardsOpen) {
    // The device is chosen when the Game is built, and the service is made available and signed in
    // before the hero starts.
    Game game({.device = engine::DeviceKind::IOS});
    harness::FakeGameService& service = game.fakes().gameService;
    service.available = service.loggedIn = true;
    game.startAsAdult();
    ASSERT_TRUE(game.runUntil([] { return gameData->gpsLogin; }, 3));
    game.tap(*first<LabelCharacter>());
    ASSERT_TRUE(game.runUntilRoom("rm_Character"));
    game.wait(0.5);

    game.tap(*first<BtnAchievements>());
    game.tap(*first<BtnLeaderboards>());
    EXPECT_EQ(service.achievementsShown, 1);
    EXPECT_EQ(service.leaderboardsShown, 1);
}

} // namespace tobrik
