/*
 * Ends runs at chosen scores and checks what they pay, cost, record and save. The fixture writes
 * the treadmill's parameters before a game starts, and finish() takes a run from its start to the
 * end panel, so a test can call it several times. Age and needs are set before finish(); userData,
 * miniData and the panel's texts are read after it.
 */
#include "core/mini_data.h"
#include "core/needs.h"
#include "harness/fakes.h"
#include "minigames/game_controller.h"
#include "support/panels.h"
#include "ui/button_ui.h"

namespace tobrik {

namespace {

ButtonUI& replayButton() {
    return dynamic_cast<ButtonUI&>(element("BtnUIMiniReplay"));
}

class RunEnd : public GameTest {
protected:
    RunEnd() {
        game.writeData("model/games/params.ini", "[Gym_Run]\nrewardRatioCoins=0.1\nrewardRatioExperience=0.02\n"
                                                 "energyDrop=0.25\nsourceIncr=0.1\n");
    }

    /// Ends a run of the treadmill with that score, and waits for the panel.
    void finish(int score) {
        game.play("Gym_Run");
        first<MiniGameController>()->addScore(score);
        game.tapKey(Key::Back);
        settlePanels(game);
    }

    static void setNeeds(double energy, double gym) {
        // With every maximum at 100 a need reads as a percentage, and the file's energyDrop of
        // 0.25 takes 25.
        userData->needsMax = PerNeed<double>::filled(100);
        userData->needs = {100, energy, gym, 100, 50};
    }
};

TEST_F(RunEnd, PaysAnAdultForHisScoreAndSavesAtOnce) {
    game.startAsAdult(10);
    gameData->goldBoostFunc = {0, 0, 1.5};
    setNeeds(100, 40);
    finish(255);

    // 255 x 0.1 is 25.5 coins, and the boost of 1.5 makes that 38.25, shown as 38; 255 x 0.02 is
    // 5.1 XP, shown as 5. The gym's need gains 0.1 of 100.
    for (const char* text : {"255", "New record!", "+38 Coins", "+5 XP", "+10", "-25"})
        EXPECT_TRUE(game.shows(text)) << text;
    EXPECT_EQ(game.fakes().mixer.timesPlayed("snd_MiniEnd"), 1);
    EXPECT_FALSE(replayButton().replayLocked);

    // Killed before the sums are read, so they must come from what the end of the run saved.
    game.kill();
    game.goHome();
    EXPECT_EQ(userData->money, 38);
    EXPECT_EQ(userData->experience, 5);
    EXPECT_EQ(GetNeed(Need::Energy), 75);
    EXPECT_EQ(GetNeed(Need::Gym), 50);
    EXPECT_EQ(userData->gameScores["Gym_Run"], 255);
}

TEST_F(RunEnd, OnlyABetterScoreIsARecord) {
    game.startAsAdult();
    finish(0);
    EXPECT_TRUE(userData->gameScores.empty());
    EXPECT_TRUE(game.shows("+0 Coins"));

    finish(20);
    finish(20);
    EXPECT_TRUE(game.shows("Best score: 20"));

    game.removeData("model/games/params.ini");
    finish(5);
    EXPECT_EQ(userData->gameScores["Gym_Run"], 20);
}

TEST_F(RunEnd, WithoutItsFileARunTakesTheDefaultsAndFillsItsOwnRoomsNeed) {
    game.startAsAdult();
    // This run loads the treadmill's parameters, which the next game must not inherit once the
    // file is gone.
    finish(10);
    setNeeds(100, 40);
    userData->needs[Need::Toilet] = 40;
    game.removeData("model/games/params.ini");

    game.play("Toilet_Alko2048");
    game.tapKey(Key::Back);
    settlePanels(game);
    EXPECT_EQ(GetNeed(Need::Energy), 97) << "the default cost, not the treadmill's quarter";
    EXPECT_EQ(GetNeed(Need::Gym), 40);
    EXPECT_EQ(GetNeed(Need::Toilet), 44);
}

TEST_F(RunEnd, ABestScoreWaitsForTheLoginAndIsPostedOnce) {
    harness::FakeGameService& service = game.fakes().gameService;
    game.startAsAdult();
    finish(20);
    EXPECT_TRUE(service.scores.empty());

    service.available = service.loggedIn = gameData->gpsLogin = true;
    finish(5);
    finish(5);
    ASSERT_EQ(service.scores.size(), 1);
    // The first run after the login scores 5 but posts the 20 kept from before it; the second has
    // nothing better to post.
    EXPECT_EQ(service.scores[0].second, 20);
    EXPECT_EQ(userData->achievs["ach_runs_10"].value, 3);
}

TEST_F(RunEnd, LocksTheReplayWhenHeHasNoEnergyForAnother) {
    game.startAsAdult();
    setNeeds(50, 0);
    finish(1);
    EXPECT_FALSE(replayButton().replayLocked);

    // 50 less 25 left 25, enough for one more run; this one leaves 0, so the tap below keeps him
    // in the room.
    finish(1);
    game.tap(replayButton());
    game.wait(1);
    EXPECT_EQ(game.room(), "rm_Run");
}

TEST_F(RunEnd, PaysAKidAFixedSumWhileHisAgeCountsRuns) {
    // The score of 500 and the file's ratios don't count for him: a counted run costs 13 energy
    // and pays 10 coins and 30 XP, and with none left to count it pays and costs nothing.
    const struct {
        int runsLeft, coins, experience, energy, gym;
    } cases[] = {{3, 10, 30, 87, 10}, {1, 10, 30, 87, 100}, {0, 0, 0, 100, 100}};
    game.startAsKid();
    gameData->iniAgeReq[AgeStage::Kid].game = 3;
    gameData->blockMap[Block::N_GYM][AgeStage::Kid] = false; // A need that he lacks is kept full.

    for (const auto& [runsLeft, coins, experience, energy, gym] : cases) {
        SCOPED_TRACE(runsLeft);
        userData->ageAdvReq = {1, runsLeft};
        userData->money = userData->experience = 0;
        setNeeds(100, 0);
        finish(500);
        EXPECT_EQ(userData->money, coins);
        EXPECT_EQ(miniData->expEarned, experience);
        EXPECT_EQ(GetNeed(Need::Energy), energy);
        EXPECT_EQ(GetNeed(Need::Gym), gym);
        EXPECT_EQ(userData->ageAdvReq.game, std::max(0, runsLeft - 1));
        EXPECT_TRUE(game.shows("+10"));
        EXPECT_TRUE(replayButton().replayLocked);
    }
}

TEST_F(RunEnd, APauseOpensAPanelAndSettlesNothing) {
    game.startAsAdult();
    game.play("Gym_Run");
    first<MiniGameController>()->addScore(50);
    MiniGame_Pause("lo_grid_gym");
    EXPECT_TRUE(miniData->isPause && OpenPanel());
    // The same call closes the panel again and goes on with the run.
    MiniGame_Pause("lo_grid_gym");
    EXPECT_FALSE(miniData->isPause || OpenPanel());
    EXPECT_EQ(userData->money, 0);
}

} // namespace

} // namespace tobrik
