/*
 * Loads two configuration files into the shared `gameData`, `timeManager`, `userData` and
 * `outfitData`. `InitParams` drives it: `readFile` opens a file and hands it to its reader, which
 * goes through it in `Section` views that fetch values by key. A missing number falls back to the
 * field's current value or to a constant given at the call, so a file may leave keys out. The
 * level, the need maxima and the texts are dealt with after the files they follow, in a fixed
 * order.
 */
#include "core/config.h"

#include "core/colours.h"
#include "core/game_data.h"
#include "core/ini_values.h"
#include "core/log.h"
#include "core/needs.h"
#include "core/outfit_data.h"
#include "core/save.h"
#include "core/strings.h"
#include "core/texts.h"
#include "core/time_data.h"
#include "core/user_data.h"
#include "core/values.h"

namespace tobrik {

namespace {

constexpr const char* AnimationConfigFile = "cfg_anim.ini";

// Listed in the order of `Block`, which indexes the array. A new value needs its key at the same
// position, or the blocks after it would read each other's masks.
constexpr EnumArray<Block, const char*> BlockNames = {"N_FOOD",    "N_SLEEP",  "N_GYM",    "N_TOILET",   "N_RESPECT",
                                                      "W_CLOTHES", "W_PLAYER", "P_ACHIEV", "P_SETTINGS", "P_PHOTO",
                                                      "P_STATS",   "P_FRIDGE", "P_BENCH",  "P_DQUESTS",  "P_DGIFTS"};

/// One section of a configuration file.
struct Section {
    // Held by reference, so a section must not outlive the file it was made from.
    const IniFile& ini;
    std::string name;

    std::string text(std::string_view key, std::string_view fallback = "") const {
        return ini.text(name, key, fallback);
    }
    double number(std::string_view key, double fallback) const { return ini.number(name, key, fallback); }
    int integer(std::string_view key, int fallback) const { return ini.integer(name, key, fallback); }

    /// These two keep the field's built-in default if the key is missing.
    void read(std::string_view key, int& field) const { field = integer(key, field); }
    // The field's type picks the overload: an int field goes through `integer`, a double one
    // through `number`.
    void read(std::string_view key, double& field) const { field = number(key, field); }
    // The floor is applied after the read, so it also lifts a built-in default that lies below it.
    // With a lowest of 1, a value of 0.2 in the file is stored as 1.
    void readAtLeast(std::string_view key, auto& field, double lowest) const {
        read(key, field);
        if (field < lowest)
            field = static_cast<std::remove_reference_t<decltype(field)>>(lowest);
    }

    // Each coefficient falls back by itself: a section with only funcB takes the other two from
    // `fallback`.
    LevelCurve curve(const LevelCurve& fallback) const {
        return {number("funcA", fallback.a), number("funcB", fallback.b), number("funcC", fallback.c)};
    }
};

void readTiming(const Section& general) {
    TimeData& time = *timeManager;
    general.read("initLoading", time.initLoading);
    time.alarmTime = seconds(general.number("timeAlarm", 5));
    time.roomAnimTime = TransitionFrames(general.number("roomAnimTime", 0.3));
    time.playerFadeTime = TransitionFrames(general.number("playerFadeTime", 0));
    time.sleepFadeTime = TransitionFrames(general.number("sleepFadeTime", 2));
    time.gridSwipeElemCooldown = TransitionFrames(general.number("gridSwipeElemCooldown", 0.2));
    general.read("swipeActionMarginValue", time.swipeActionMarginValue);
    // The value read is a share of the room's width, so 0.25 gives a quarter of `RoomSize.x`. This
    // has to follow the read, or the margin would be worked out from the old share.
    time.swipeActionMargin = time.swipeActionMarginValue * RoomSize.x;

    general.read("saveDelay", userData->saveThrottle.delay);
    general.read("saveTimeout", userData->saveThrottle.timeout);
    general.read("pushDelay", userData->pushThrottle.delay);
    general.read("pushTimeout", userData->pushThrottle.timeout);
}

void readInterface(const Section& general) {
    GameData& game = *gameData;
    // Written in percent and kept as a fraction: 66 becomes 0.66, while 150 is first cut to 100
    // and becomes 1.
    game.needGreen = minmax(general.number("need-green", 66), 0, 100) / 100;
    game.needYellow = minmax(general.number("need-yellow", 33), 0, 100) / 100;
    // A negative time is raised to 0 before it is turned into frames.
    game.expPanelFillTime = seconds(std::max(0.0, general.number("expPanelFillTime", 1)));
    game.expPanelFadeTime = seconds(std::max(0.0, general.number("expPanelFadeTime", 0.4)));
    general.readAtLeast("invGridFadeInTime", game.invGridFadeInTime, 0);
    general.readAtLeast("invGridFadeOutTime", game.invGridFadeOutTime, 0);
    general.readAtLeast("invGridFadeStr", game.invGridFadeStr, 1);
    general.readAtLeast("panelsFadeInTime", game.panelsFadeInTime, 0);
    general.readAtLeast("panelsFadeOutTime", game.panelsFadeOutTime, 0);
    general.readAtLeast("panelsFadeStr", game.panelsFadeStr, 1);
    general.readAtLeast("panelsCloseTime", game.panelsCloseTime, 0);
    general.readAtLeast("statsPanelExpandTime", game.statsPanelExpandTime, 0);
    general.readAtLeast("needBtnFillTime", game.needBtnFillTime, 0);
    general.readAtLeast("needBtnSelTime", game.needBtnSelTime, 0);
    general.readAtLeast("needBtnSelHeight", game.needBtnSelHeight, 0);

    // Unlike `roomTitleStyle` below, a missing key doesn't keep the earlier colour but sets black.
    outfitData->wbBtnBuyColTrue = hex_to_color(general.text("wbBtnBuyColTrue", "#000000"));
    outfitData->wbBtnBuyColFalse = hex_to_color(general.text("wbBtnBuyColFalse", "#000000"));
    game.roomTitleStyle = general.text("roomTitleStyle", game.roomTitleStyle);
    SetStyle(game.defaultStyle, general.text("defaultStyle"));
}

void readGeneral(const Section& general) {
    GameData& game = *gameData;
    general.read("version", game.version);
    readTiming(general);
    readInterface(general);
    general.readAtLeast("adsFreqMin", game.adsFreqMin, 1);
    // The floor is the minimum just read, so the two lines can't trade places. A minimum of 4 with
    // a maximum of 2 gives 4 and 4, which keeps the range for `randomInt` in order.
    general.readAtLeast("adsFreqMax", game.adsFreqMax, game.adsFreqMin);
    game.adsFreq = randomInt(game.adsFreqMin, game.adsFreqMax);
    general.readAtLeast("rateHrDelay", game.rateHrDelay, 0);
}

void readSleepReminder(const Section& section) {
    section.read("sleepRemindAdd", timeManager->sleepRemindAdd);
    section.read("sleepRemindMin", timeManager->sleepRemindMin);
    // A locale that `LanguageExists` turns down leaves `defLang` as it was.
    if (const std::string locale = section.text("defaultLanguage", gameData->defLang); LanguageExists(locale))
        gameData->defLang = locale;
}

void readExperience(const Section& section) {
    // The fallback is this constant curve, not the one `GameData` starts with. Without any keys,
    // level 2 needs (1 * 2 + 1) * 2 + 1 = 7, where the built-in curve gives 4.
    gameData->lvlFunc = section.curve({1, 1, 1});
    section.read("state1", gameData->lvlState1);
    section.read("state2", gameData->lvlState2);
    section.read("lvlcap", gameData->lvlCap);
    section.read("reqWardrobe", gameData->wardrobeRequirement);
}

void readBenchBonus(const Section& section) {
    // These constants replace the built-in levels and values even if the section is missing. The
    // built-in ones hold only until the main file is read.
    gameData->benchBonusLevel = section.number("benchAbove", 75);
    gameData->benchBonusValue = section.number("valBonus", 15);
    gameData->benchPenaltyLevel = section.number("benchBelow", 25);
    gameData->benchPenaltyValue = section.number("valPenalty", 20);
}

void readGuideHand(const Section& section) {
    // All three floors lie above zero, so none of these values can end up zero or negative.
    section.readAtLeast("ghShortSpd", gameData->ghShortSpd, 1);
    section.readAtLeast("ghLongSpd", gameData->ghLongSpd, 1);
    section.readAtLeast("ghBreakTime", gameData->ghBreakTime, 0.1);
}

void readDailyQuests(const Section& section) {
    section.read("quests_per_day", gameData->questsPerDay);
    section.read("quests_valid", gameData->questsCooldown);
}

void readBlockMap(const Section& section) {
    constexpr auto Stages = valuesOf<AgeStage>();
    for (Block block : valuesOf<Block>()) {
        const std::string mask = section.text(BlockNames[block]);
        // A mask has one character for each age stage, in stage order, and '0' blocks. With three
        // stages, "011" blocks the first alone. A mask of any other length blocks nothing, and the
        // size test comes first so that no character past the end is read.
        for (AgeStage stage : Stages)
            gameData->blockMap[block][stage] = mask.size() == Stages.size() && mask[indexOf(stage)] == '0';
    }
}

void readLimits(const Section& section) {
    int number = 0;
    for (const std::string& name : section.ini.numbered(section.name, "limit_")) {
        // `number` also counts entries with an empty name, to stay in step with the file's
        // numbering: the third entry reads limit_2_min and limit_2_msg even if the second is
        // blank.
        const std::string key = fmt::format("limit_{}", number++);
        const NeedLimit limit = {string_numbers(section.text(key + "_min", "0|0|0|0|0")),
                                 section.text(key + "_msg", "lo_default")};
        // If a name occurs twice the first limit stays, because `try_emplace` doesn't overwrite.
        if (!name.empty())
            gameData->limitGrid.try_emplace(name, limit);
    }
}

void readMainConfig(const IniFile& ini) {
    readGeneral({ini, "general"});
    readSleepReminder({ini, "sleep-reminder"});
    readExperience({ini, "experience"});
    gameData->goldBoostFunc = Section{ini, "gold-boost"}.curve(gameData->goldBoostFunc);
    readBenchBonus({ini, "bench-bonus"});
    readGuideHand({ini, "guide-hand"});
    for (Need need : AllNeeds) {
        LevelCurve& curve = gameData->needsFunc[need];
        // The curve is its own fallback. The new value is complete before the assignment replaces
        // the old one, so a missing coefficient survives.
        curve = Section{ini, fmt::format("func-need-{}", indexOf(need))}.curve(curve);
    }
    readBlockMap({ini, "block-map"});
    readDailyQuests({ini, "daily-quests"});
    readLimits({ini, "limits"});
    // Only these two stages have a section of tasks. A missing key means 0 tasks, not the earlier
    // number.
    for (AgeStage stage : {AgeStage::Baby, AgeStage::Kid}) {
        const Section tasks = {ini, fmt::format("stage-{}", indexOf(stage))};
        gameData->iniAgeReq[stage] = {tasks.integer("food", 0), tasks.integer("game", 0)};
    }
}

void readAnimationConfig(const IniFile& ini) {
    const Section section = {ini, "animation_mix"};
    // An entry that splits into from, to and a mix value is stored under "from|to", and one with
    // any other number of parts is dropped. A mix of 1.5 is cut to 1, and a later entry for the
    // same pair replaces the earlier one.
    for (const std::string& entry : ini.numbered(section.name, "mix_"))
        if (const auto parts = string_split(entry); parts.size() == 3)
            gameData->animMixEx[parts[0] + "|" + parts[1]] = minmax(string_number(parts[2]), 0, 1);
    gameData->animMixTime = minmax(section.number("animationMixTime", 0.5), 0, 1);
    gameData->idleBreakFreqMin = section.integer("idleBreakFreqMin", 2);
    gameData->idleBreakFreqMax = section.integer("idleBreakFreqMax", 5);
}

// A file that can't be loaded is no error: its reader doesn't run, the fields keep what they hold,
// and a debug line names the file.
void readFile(const char* name, void (*read)(const IniFile&)) {
    if (const auto ini = IniFile::load(dataPath(name)))
        read(*ini);
    else
        LogDebug("InitParams: File '{}' is missing", name);
}

} // namespace

// The shared objects have to exist by now, since the readers write straight through their handles.
void InitParams() {
    readFile(MainConfigFile, readMainConfig);
    ClampLoadedLevel();
    // Comes after the main file, which brings the need curves, and after the clamp, so that the
    // maxima are built from the level it leaves.
    UpdateNeedMax(userData->level);
    readFile(AnimationConfigFile, readAnimationConfig);
    LoadTexts();
}

} // namespace tobrik
