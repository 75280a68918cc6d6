/*
 * Drives saving and loading through a file on disk. Each test begins with an adult profile that
 * has just been written, changes the globals or the file, and reads the globals again, mostly
 * after a restart. A restart is game.kill() followed by game.step(0); the kill saves nothing, so
 * the next start finds only what was written before it. SaveData asks for a write that is put off,
 * while SaveDataPerform tries one at once.
 */
#include "core/outfit_data.h"
#include "core/save.h"
#include "core/save_format.h"
#include "core/time_data.h"
#include "support/game.h"

#include <filesystem>
#include <fstream>

using namespace tobrik;
using engine::RecordMap;

namespace {

class SaveTest : public GameTest {
protected:
    void SetUp() override {
        game.startAsAdult(7, 500);
        SaveDataPerform();
    }

    /// Starts the game from a save file with these bytes.
    void startFrom(const std::string& bytes) {
        // The bytes go in while the game still runs, which works because the kill doesn't save
        // over them. A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(writeFile(SaveFile(), bytes));
        game.kill();
        game.step(0);
    }

    void startFrom(const RecordMap& save) {
        ASSERT_TRUE(saveProtectedMap(SaveFile(), save));
        startFrom(*readFile(SaveFile()));
    }

    /// How many frames pass until the file is written, with `everyFrame` done before each.
    int framesUntilWritten(const std::function<void()>& everyFrame = [] {}) {
        removeFile(SaveFile());
        int frames = 0;
        for (; !fileExists(SaveFile()) && frames < Never; ++frames) {
            everyFrame();
            game.step();
        }
        return frames;
    }

    // Must stay above the longest wait tested, 601 frames, or a late write would look like none.
    static constexpr int Never = 1000;
};

} // namespace

TEST_F(SaveTest, TheProfileSurvivesARestart) {
    const AchievementProgress progress = {true, 12, 1'700'000'000, 9};
    userData->experience = 33;
    userData->roomActive = Need::Toilet;
    userData->musicEnabled = false;
    userData->needs[Need::Gym] = 40.5;
    userData->invBench["bench_kawunia"] = 4;
    userData->gameScores["Gym_Run"] = 250;
    userData->gameScoresSent["Gym_Run"] = true;
    // The bar is what string_split parts text at, so a tag that holds one must still come back as
    // one key.
    userData->achievs["old|tag"] = progress;
    userData->ageAdvReq = {2, 1};
    userData->bonusBuff[BuffKind::Gold] = 50;
    timeManager->buffInfo[BuffKind::Gold] = "bench|bench_bidon";
    timeManager->timer.buffEnd[BuffKind::Gold] = engine::now() + 600;
    outfitData->iUnlocked.push_back("head_cap");
    outfitData->cursorTabPos[5] = -120;
    outfitData->lastTab = 4;
    const Stamps stamps = timeManager->timer;
    const BoneSkins worn = outfitData->iActive;
    SaveDataPerform();
    game.kill();
    game.step(0);

    EXPECT_EQ(userData->level, 7);
    EXPECT_EQ(userData->playerState, AgeStage::Adult);
    EXPECT_EQ(userData->money, 500);
    EXPECT_EQ(userData->experience, 33);
    EXPECT_EQ(userData->roomActive, Need::Toilet);
    EXPECT_FALSE(userData->musicEnabled);
    EXPECT_EQ(userData->needs[Need::Gym], 40.5);
    EXPECT_EQ(userData->invBench["bench_kawunia"], 4);
    EXPECT_EQ(userData->gameScores["Gym_Run"], 250);
    EXPECT_TRUE(userData->gameScoresSent["Gym_Run"]);
    EXPECT_EQ(userData->achievs["old|tag"], progress);
    EXPECT_EQ(userData->ageAdvReq, (AgeTasks{2, 1}));
    EXPECT_EQ(userData->bonusBuff[BuffKind::Gold], 50);
    EXPECT_EQ(timeManager->buffInfo[BuffKind::Gold], "bench|bench_bidon");
    EXPECT_EQ(timeManager->timer.buffEnd, stamps.buffEnd);
    EXPECT_EQ(timeManager->timer.periodEnd, stamps.periodEnd);
    EXPECT_EQ(timeManager->timer.dgift_lastcheck, stamps.dgift_lastcheck);
    EXPECT_EQ(outfitData->iUnlocked.back(), "head_cap");
    EXPECT_EQ(outfitData->iActive, worn);
    EXPECT_EQ(outfitData->cursorTabPos[5], -120);
    EXPECT_EQ(outfitData->lastTab, 4);
}

TEST_F(SaveTest, EveryTruncationAndFlippedByteCountsAsNoSaveAndIsKept) {
    const std::string whole = *readFile(SaveFile());
    const engine::Path aside = engine::workingPath("userdata.unreadable0.dat");
    for (std::size_t place = 0; place < whole.size(); ++place) {
        std::string flipped = whole;
        flipped[place] ^= 0x10;
        for (const std::string& damaged : {whole.substr(0, place), flipped}) {
            // The unnamed stream is closed at the end of the statement, so the whole file is there
            // before LoadData runs. At place 0 the cut leaves it empty, which counts as unreadable
            // too.
            std::ofstream(*systemPath(SaveFile()), std::ios::binary) << damaged;
            // A value the file doesn't hold, so a load that went through would put 500 back.
            userData->money = 1;
            LoadData();
            ASSERT_EQ(userData->money, 1) << place;
            ASSERT_EQ(readFile(aside), damaged) << place;
            // Frees number 0 for the next round; otherwise the next file would be kept under
            // another number.
            removeFile(aside);
        }
    }
}

TEST_F(SaveTest, AnUnreadableSaveStartsANewBabyAndNeverReplacesAnEarlierOne) {
    startFrom("first rubbish");
    EXPECT_EQ(userData->playerState, AgeStage::Baby);
    startFrom("second rubbish");
    SaveDataPerform();
    EXPECT_EQ(readFile(engine::workingPath("userdata.unreadable0.dat")), "first rubbish");
    EXPECT_EQ(readFile(engine::workingPath("userdata.unreadable1.dat")), "second rubbish");
    EXPECT_TRUE(loadProtectedMap(SaveFile()));
}

TEST_F(SaveTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    const std::string obstacle = *systemPath(SaveFile()) + ".tmp";
    // A directory in the place of the temporary file makes opening it for writing fail.
    std::filesystem::create_directory(obstacle);
    const auto before = readFile(SaveFile());
    userData->money = 900;
    SaveDataPerform();
    game.wait(5);
    EXPECT_TRUE(game.logged("could not write 'userdata.dat'"));
    EXPECT_EQ(readFile(SaveFile()), before);

    std::filesystem::remove(obstacle);
    // No new save is asked for here: the retry has to come from the failed one.
    game.wait(3);
    game.kill();
    game.step(0);
    EXPECT_EQ(userData->money, 900);
}

TEST_F(SaveTest, TheThrottleWaitsForAPauseButNotBeyondItsTimeout) {
    SaveData();
    // 120 quiet frames, and then the one that writes.
    EXPECT_EQ(framesUntilWritten(), 2 * 60 + 1);
    // A request before each frame keeps the pause from coming, so only the timeout of 600 frames
    // lets the write through. The second run shows that the timeout starts afresh after a write.
    EXPECT_EQ(framesUntilWritten(SaveData), 10 * 60 + 1);
    EXPECT_EQ(framesUntilWritten(SaveData), 10 * 60 + 1);

    SaveData();
    game.step(10);
    // The direct write also settles the pending request, so the file removed afterwards doesn't
    // come back.
    SaveDataPerform();
    EXPECT_EQ(framesUntilWritten(), Never);
}

TEST_F(SaveTest, APendingSaveIsWrittenBeforeTheChanceIsGone) {
    const std::function<void()> occasions[] = {[&] { game.close(); }, [&] { game.away(0); },
                                               [] { RoomSwitch(rm_Game); }};
    for (const auto& occasion : occasions) {
        // A new amount each round, so that an earlier round's file can't pass for this one's.
        const int money = ++userData->money;
        SaveData();
        occasion();
        game.kill();
        game.step(0);
        EXPECT_EQ(userData->money, money);
    }
}

TEST_F(SaveTest, ValuesOutOfRangeAreBroughtIntoRange) {
    RecordMap save = PackProfile();
    // 1e30 doesn't fit an int, so it has to be limited before it is converted; each field ends at
    // its highest value.
    save["roomActive"] = save["playerState"] = save["wardrobeTabLast"] = save["playerLevel"] = 1e30;
    startFrom(save);
    EXPECT_EQ(userData->roomActive, Need::Respect);
    EXPECT_EQ(userData->playerState, AgeStage::Adult);
    EXPECT_EQ(outfitData->lastTab, 5);
    EXPECT_EQ(userData->level, gameData->lvlCap);

    save["roomActive"] = save["playerState"] = save["wardrobeTabLast"] = save["playerLevel"] = save["money"] = -3.0;
    startFrom(save);
    EXPECT_EQ(userData->roomActive, Need::Food);
    EXPECT_EQ(userData->playerState, AgeStage::Baby);
    EXPECT_EQ(outfitData->lastTab, 0);
    EXPECT_EQ(userData->level, 1);
    EXPECT_EQ(userData->money, 0);
}

TEST_F(SaveTest, WhatAnOldSaveLacksKeepsItsDefault) {
    startFrom(RecordMap{{"version", 150.0},
                        {"money", "not a number"},
                        {"invFridge", "not a map"},
                        {"wardrobeItemsUnlocked", ""},
                        {"needValue", engine::serialise(RecordMap{{"n1", 20.0}})}});
    // The file's own version is kept apart, while the profile's is raised to the game's. A newer
    // one, as in the second start below, isn't lowered.
    EXPECT_EQ(gameData->loaded_version, 150);
    EXPECT_EQ(userData->version, gameData->version);
    EXPECT_EQ(userData->money, 0);
    EXPECT_TRUE(userData->invFridge.empty());
    EXPECT_FALSE(userData->showPanelLevelUp);
    // Only n1 is in the file, so the second need gets 20 and the others stay at 100; the minimum
    // follows from them.
    EXPECT_EQ(userData->needs, (PerNeed<double>{100, 20, 100, 100, 100}));
    EXPECT_EQ(userData->needsMin, 20);
    EXPECT_EQ(outfitData->iUnlocked.size(), 9);
    EXPECT_FALSE(timeManager->timer.dgift_lastcheck);

    startFrom(RecordMap{{"version", 99999.0}});
    EXPECT_EQ(userData->version, 99999);
}
