/*
 * Checks what experience does to the level, the purse and the screen: how it carries over, what a
 * new level pays and shows, and how the pane follows. Some tests replace or remove the reward file
 * before the start to get round numbers, while the last one uses the game's own rewards and texts.
 * standAt() swaps the level formula in the running game, so it is called after the start.
 */
#include "core/draw_text.h"
#include "core/needs.h"
#include "core/texts.h"
#include "home/home_test.h"
#include "home/items/inventory.h"
#include "home/progress/experience.h"
#include "home/progress/label_character.h"
#include "home/progress/level_rewards.h"
#include "ui/btn_grid_close.h"

namespace tobrik {

class Progress : public HomeTest {
protected:
    /// Level L takes 2L - 1, the kid begins at 5 and the adult at 10.
    void standAt(AgeStage stage, int level, int experience) {
        gameData->lvlFunc = {1, 0, 0};
        gameData->lvlState1 = 5;
        gameData->lvlState2 = 10;
        userData->playerState = stage;
        userData->ageAdvance = false;
        userData->level = level;
        userData->experience = experience;
        // Comes last because it works from the fields set above and can move the level itself, as
        // the end of the first test shows.
        SetDataExperience();
    }
};

TEST_F(Progress, ExperienceCarriesOverStopsAtTheCapAndWaitsForSleep) {
    game.removeData("model/lvl_rewards.ini");
    game.startAsAdult();
    struct Case {
        AgeStage stage;
        int level, experience, gain, newLevel, newExperience;
        bool mustSleep;
    };
    // From level 3 with 4 points, a gain of 7 makes 11; level 3 takes 5 and 6 remain. A gain of 30
    // makes 34, less 5, 7, 9 and 11 leaves 2 at level 7. A baby at level 4 or a kid at 9 is held
    // one point short, at 6 of 7 or 16 of 17, until he sleeps. A loss stops at 0, and what is left
    // over at the cap of 60 is dropped.
    const Case cases[] = {
        {AgeStage::Baby, 3, 4, 7, 4, 6, false},      {AgeStage::Baby, 3, 4, 30, 7, 2, false},
        {AgeStage::Baby, 4, 6, 10, 4, 6, true},      {AgeStage::Baby, 7, 2, 11, 7, 12, true},
        {AgeStage::Kid, 9, 0, 17, 9, 16, true},      {AgeStage::Adult, 12, 5, -9, 12, 0, false},
        {AgeStage::Adult, 58, 0, 999, 60, 0, false}, {AgeStage::Adult, 60, 0, 50, 60, 0, false},
    };
    for (const Case& c : cases) {
        standAt(c.stage, c.level, c.experience);
        AddExperience(c.gain);
        EXPECT_EQ(std::tuple(userData->level, userData->experience, userData->ageAdvance, userData->playerState),
                  std::tuple(c.newLevel, c.newExperience, c.mustSleep, c.stage));
    }
    EXPECT_EQ(userData->money, 0);
    EXPECT_EQ(panelName(), "");
    EXPECT_TRUE(game.logged("GetLvlRewards: File 'model\\lvl_rewards.ini' is missing"));

    standAt(AgeStage::Adult, 10, 0);
    // With a formula of zeros no level ever costs enough to stop the climb, so the cap has to.
    gameData->lvlFunc = {};
    SetDataExperience();
    EXPECT_EQ(userData->level, gameData->lvlCap) << "levels that cost nothing end at the cap";
}

TEST_F(Progress, ALevelUpRefillsPaysAndShowsThePanelOfTheLastLevel) {
    game.writeData("model/lvl_rewards.ini", "[default]\nallow_rewards=1\nallow_panel=1\nadd_goldA=2\n"
                                            "message=rewardlvl#stronger\n[reward_7]\nadd_goldC=50\n[reward_8]\n"
                                            "add_shop=fridge\nadd_item=fridge_kanapka\nadd_quantity=3");
    game.startAsAdult(6);
    SetNeed(Need::Food, 5);
    AddExperience(GetExperienceNeeded(6) + GetExperienceNeeded(7) + 20);
    game.wait(0.5);

    // Gold is A times the level squared plus C: 2 * 49 + 50 = 148 for level 7, and 2 * 64 = 128
    // for level 8, whose section adds no C. Both levels are paid, though only the panel of level 8
    // appears.
    EXPECT_TRUE(game.logged("LvlRewards(7) = { 0,{gold='148'}}"));
    EXPECT_EQ(userData->money, 148 + 128);
    EXPECT_EQ(CountOwned(InventoryType::Fridge, "fridge_kanapka"), 3);
    EXPECT_EQ(GetNeed(Need::Food), GetNeedMax(Need::Food, 8));
    EXPECT_TRUE(game.shows("Level 8"));
    EXPECT_TRUE(game.shows("#x3"));
    tap<BtnGridClose>();
    EXPECT_EQ(panelName(), "");

    // The pane fills up gradually, so it needs time before it shows the level that userData
    // already has.
    game.wait(3);
    EXPECT_EQ(the<LabelCharacter>().drawLevel, 8);
    EXPECT_EQ(the<LabelCharacter>().drawExperience, 20);

    AdvancePlayerLevel(7);
    EXPECT_EQ(userData->money, 148 + 128) << "going down pays nothing";
    EXPECT_EQ(panelName(), "");
    EXPECT_EQ(the<LabelCharacter>().drawLevel, 7);
}

TEST_F(Progress, ThePaneEndsOnTheRealLevelHoweverSmallTheLastStep) {
    game.removeData("model/lvl_rewards.ini");
    game.startAsAdult(58);
    const LabelCharacter& pane = the<LabelCharacter>();
    // One point short must leave the pane at 58; the single point after that has to bring it to
    // 59.
    AddExperience(userData->expPointNeeded - 1);
    game.wait(2);
    EXPECT_EQ(pane.drawLevel, 58);
    AddExperience(1);
    game.wait(1);
    EXPECT_EQ(pane.drawLevel, 59);

    // With no time for filling or fading, a single step must already show the new level.
    gameData->expPanelFillTime = gameData->expPanelFadeTime = 0;
    AddExperience(userData->expPointNeeded);
    game.step();
    EXPECT_EQ(pane.drawLevel, 60);
}

TEST_F(Progress, CoinsFollowTheBuffAndAnAdultsRespect) {
    game.startAsAdult();
    // With a respect of 20 an adult gets 160 of 200; at exactly 75 or 25 nothing changes. The kid
    // with 20 gets the full 200, as respect counts for adults only. The gold buff never touches
    // experience, so 7 stays 7.
    const std::tuple<AgeStage, double, double, int> cases[] = {
        {AgeStage::Adult, 80, 10, 250}, {AgeStage::Adult, 20, 0, 160}, {AgeStage::Adult, 75, 0, 200},
        {AgeStage::Adult, 25, 0, 200},  {AgeStage::Kid, 20, 0, 200},
    };
    for (const auto& [stage, respect, buff, coins] : cases) {
        userData->playerState = stage;
        SetNeed(Need::Respect, respect);
        userData->bonusBuff[BuffKind::Gold] = buff;
        EXPECT_EQ(CalculateReward(BuffKind::Gold, 200), coins) << respect;
        EXPECT_EQ(CalculateReward(BuffKind::Experience, 7), 7);
    }
}

TEST_F(Progress, EveryLevelHasItsPictureAndAMessageThatFits) {
    game.startAsAdult();
    for (const char* language : {"en_US", "pl_PL"}) {
        gameData->defLang = language;
        LoadTexts();
        for (int level = 1; level <= gameData->lvlCap; ++level) {
            const LevelRewards rewards = GetLvlRewards(level);
            // A picture is expected exactly when the level gives items, so a missing picture and a
            // needless one both fail.
            EXPECT_EQ(static_cast<bool>(rewards.loadItemIcon()), rewards.add_quantity > 0) << level;
            // Measured in both languages, as the same message can fit in one and overflow in the
            // other. It may be 512 wide and three lines high.
            const Vec2 size = TextFont(32).measure(GetText(rewards.message));
            EXPECT_LE(size.x, 512) << language << ' ' << level;
            EXPECT_LE(size.y, 3 * TextFont(32).lineHeight()) << language << ' ' << level;
        }
    }
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
}

} // namespace tobrik
