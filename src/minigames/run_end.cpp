/*
 * Settles a finished run and toggles the pause. MiniGame_DataEnd stops the game, keeps and posts
 * the best score, then counts, pays and charges the run, while one MiniData gathers the amounts
 * for the end panel. What is paid hangs on the kind of run, which is fixed once before anything is
 * handed out. Both entry points reach the current game through a hook named after its room.
 */
#include "core/game_data.h"
#include "core/mini_data.h"
#include "core/needs.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/strings.h"
#include "core/user_data.h"
#include "core/values.h"
#include "home/home.h"
#include "minigames/countdown.h"
#include "minigames/end_panel.h"
#include "minigames/games.h"
#include "minigames/minigames.h"
#include "minigames/run_controls.h"
#include "services/services.h"
#include "ui/grid_controller.h"
#include "ui/ui.h"

namespace tobrik {

namespace {

/// How a run is paid. A baby or a kid plays only to finish his age stage's tasks.
enum class RunKind { Adult, Counted, Uncounted };

constexpr int CountedRunCoins = 10;
constexpr int CountedRunExperience = 30;
/// The share of his energy that all of an age stage's runs take together.
constexpr double StageEnergyShare = 0.4;

// A room named rm_Run and the suffix _Pause give MiniRun_Pause.
std::string roomHookName(std::string_view suffix) {
    return "Mini" + string_replace(engine::roomName(currentRoom()), "rm_", "") + std::string(suffix);
}

void keepBestScore(MiniData& run) {
    run.isNewRecord = run.scoreCurrent > run.scoreBest;
    if (run.isNewRecord) {
        userData->gameScores[run.gameTag] = run.scoreBest = run.scoreCurrent;
        // Marks the record as unposted, so postBestScore tries it now and, if the service is away,
        // again after later runs.
        userData->gameScoresSent[run.gameTag] = false;
    }
}

void postBestScore(const std::string& tag) {
    // A game with no entry yet counts as sent, so nothing goes out before its first record.
    bool& sent = userData->gameScoresSent.try_emplace(tag, true).first->second;
    if (sent || !gameData->gpsLogin || !engine::services().gameService.isAvailable())
        return;
    if (const std::string leaderboard = LeaderboardsData(tag); !leaderboard.empty()) {
        sent = true;
        LeaderboardsSend(leaderboard, userData->gameScores[tag]);
    }
}

RunKind countRun() {
    if (userData->isAdult())
        return RunKind::Adult;
    if (userData->ageAdvReq.game <= 0)
        return RunKind::Uncounted;
    // Counted down before fillNeed looks at it, so a kid's last required run already counts as
    // done there.
    --userData->ageAdvReq.game;
    return RunKind::Counted;
}

void pay(MiniData& run, RunKind kind) {
    if (kind == RunKind::Counted) {
        run.coinsEarned = CountedRunCoins;
        run.expEarned = CountedRunExperience;
    } else if (kind == RunKind::Adult && run.scoreCurrent > 0) {
        // Rounded down after the boost: a ratio of 0.5 and a score of 7 give 3 before
        // CalculateReward.
        const auto forScore = [&run](double ratio) { return roundToInt(std::floor(ratio * run.scoreCurrent)); };
        const double goldBoost = std::max(1.0, CalculateGoldBoost(userData->level));
        run.coinsEarned = CalculateReward(BuffKind::Gold, forScore(goldBoost * run.rewardRatioCoins));
        run.expEarned = CalculateReward(BuffKind::Experience, forScore(run.rewardRatioExperience));
    }

    if (run.coinsEarned > 0) {
        AddMoney(run.coinsEarned);
        DailyQuestAdvance(QuestGroup::Earn, "money", run.coinsEarned);
    }
    if (run.expEarned > 0) {
        AddExperience(run.expEarned);
        DailyQuestAdvance(QuestGroup::Earn, "experience", run.expEarned);
    }
}

void takeEnergy(MiniData& run, RunKind kind) {
    const double maximum = userData->needsMax[Need::Energy];
    // At least 1, since it divides below. With a maximum of 1000 and 3 runs, each run takes 0.4 *
    // 333 = 133.2, cut to 133.
    const int stageRuns = std::max(1, gameData->iniAgeReq[userData->playerState].game);
    if (kind == RunKind::Adult)
        run.valNeedDec = roundToInt(run.energyDrop * maximum);
    else if (kind == RunKind::Counted)
        run.valNeedDec = static_cast<int>(StageEnergyShare * std::round(maximum / stageRuns));
    if (run.valNeedDec > 0)
        AddNeed(Need::Energy, -run.valNeedDec);
}

void fillNeed(MiniData& run) {
    if (!run.needSource)
        return;
    const double maximum = userData->needsMax[*run.needSource];
    // A kid whose runs are all done has the whole maximum added to the need, while valNeedInc
    // keeps the ordinary amount.
    const bool kidIsDone = userData->playerState == AgeStage::Kid && userData->ageAdvReq.game <= 0;
    run.valNeedInc = roundToInt(run.sourceIncr * maximum);
    AddNeed(*run.needSource, kidIsDone ? maximum : run.valNeedInc);
}

void countForAchievements(const MiniData& run) {
    AchievementsInc("ach_runs");
    if (run.needSource)
        AchievementsInc(run.needSource == Need::Gym ? "ach_runs_gym" : "ach_runs_toilet");
}

} // namespace

void MiniGame_DataEnd() {
    MiniData& run = *miniData;
    if (!run.isRunning())
        return;
    run.isPause = true;
    destroyAll<BtnMiniEnd>();
    destroyAll<Countdown>();
    CallHook(&MiniGame::pause, roomHookName("_Pause"));

    keepBestScore(run);
    postBestScore(run.gameTag);
    // The panel opens before the rewards are known, and FillEndPanel is called once they are.
    OpenEndPanel(run);

    const RunKind kind = countRun();
    pay(run, kind);
    takeEnergy(run, kind);
    fillNeed(run);
    FillEndPanel(run);

    countForAchievements(run);
    SaveDataPerform();
}

void MiniGame_Pause(const std::string& layout) {
    if (miniData->isPause) {
        if (GridController* panel = OpenPanel())
            panel->closeNow();
        miniData->isPause = false;
        CallHook(&MiniGame::resume, roomHookName("_Resume"));
    } else {
        PlaySound(ClickSound);
        // A panel that is already open is kept, and no second one is spawned over it.
        if (!OpenPanel())
            SpawnGrid(layout);
        miniData->isPause = true;
        CallHook(&MiniGame::pause, roomHookName("_Pause"));
    }
}

} // namespace tobrik
