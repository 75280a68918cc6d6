/*
 * Prepares the numbers a run works with. `MiniGame_DataBegin` wipes the last run's figures;
 * `MiniGame_LoadParams` then reads the section named by the game's tag, lets the game's hook store
 * its own keys and looks up the best score. The game fetches those keys by name afterwards. The
 * wipe has to come first, because it also clears the parameters and the best score that loading
 * fills in.
 */
#include "minigames/game_params.h"

#include "core/log.h"
#include "core/mini_data.h"
#include "core/strings.h"
#include "core/user_data.h"
#include "minigames/games.h"
#include "minigames/minigames.h"

namespace tobrik {

namespace {

constexpr const char* ParamsFile = "model\\games\\params.ini";
constexpr double DefaultRewardRatio = 0.01;

// The tag's prefix decides: "Gym_ChinUp" fills `Need::Gym`, and a tag with neither prefix fills
// nothing.
std::optional<Need> needFilledBy(std::string_view tag) {
    if (tag.starts_with("Gym_"))
        return Need::Gym;
    if (tag.starts_with("Toilet_"))
        return Need::Toilet;
    return std::nullopt;
}

void readCommonKeys(const IniFile& ini, MiniData& run) {
    run.rewardRatioCoins = ini.number(run.gameTag, "rewardRatioCoins", DefaultRewardRatio);
    run.rewardRatioExperience = ini.number(run.gameTag, "rewardRatioExperience", DefaultRewardRatio);
    run.energyDrop = ini.number(run.gameTag, "energyDrop", 0.03);
    run.sourceIncr = ini.number(run.gameTag, "sourceIncr", 0.04);
    run.needSource = needFilledBy(run.gameTag);
}

} // namespace

// The tag is left as it is, since loading finds the section, the hook and the best score by it.
void MiniGame_DataBegin() {
    MiniData& run = *miniData;
    run.scoreCurrent = run.scoreBest = run.coinsEarned = run.expEarned = run.valNeedInc = run.valNeedDec = 0;
    run.isPause = run.isNewRecord = false;
    run.rewardRatioCoins = run.rewardRatioExperience = DefaultRewardRatio;
    run.gameParams.clear();
}

void MiniGame_LoadParams() {
    MiniData& run = *miniData;
    const auto ini = IniFile::load(dataPath(ParamsFile));
    if (!ini)
        LogDebug("MiniGame_LoadParams: File '{}' is missing", ParamsFile);
    // Without the file a run takes the defaults, as it does without its section, rather than what the last run read:
    // that could have been another game's, and filled the other room's need.
    const IniFile params = ini.value_or(IniFile());
    readCommonKeys(params, run);

    // The hook runs even with nothing to read, so that the game gets its defaults.
    const std::string stem = string_replace(string_replace(run.gameTag, "Gym_", ""), "Toilet_", "");
    // With its prefix dropped, "Gym_JumpingRope" calls "MiniJumpingRope_LoadParams". If no game
    // has a hook of that name, nothing is called.
    CallHook(&MiniGame::loadParams, "Mini" + stem + "_LoadParams", params, run.gameTag);

    // A game with no stored best keeps the 0 set by `MiniGame_DataBegin`.
    if (const auto best = userData->gameScores.find(run.gameTag); best != userData->gameScores.end())
        run.scoreBest = best->second;
}

void ReadGameParams(const IniFile& ini, std::string_view section, std::initializer_list<ParamDefault> defaults) {
    miniData->gameParams.clear();
    // The defaults double as the list of keys to read: a key that is in the section but not in
    // this list is never stored, and `GameParam` would give 0 for it.
    for (const auto& [key, value] : defaults)
        miniData->gameParams[key] = ini.number(section, key, value);
}

double GameParam(std::string_view key) {
    if (const auto param = miniData->gameParams.find(key); param != miniData->gameParams.end())
        return param->second;
    engine::noteMissing(key);
    return 0;
}

double PositiveGameParam(std::string_view key, double fallback) {
    // A key that was never stored comes back as 0, so it ends at the fallback too.
    const double value = GameParam(key);
    if (value > 0)
        return value;
    LogDebug("{}: {} is {}, so {} it is", miniData->gameTag, key, value, fallback);
    return fallback;
}

} // namespace tobrik
