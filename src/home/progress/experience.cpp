/*
 * Moves the hero through levels and age stages and scales his rewards. AddExperience collects
 * points until the level is full, then either calls AdvancePlayerLevel or, at the end of an age
 * stage, holds him there and sets ageAdvance. AdvancePlayerLevel and SetDataExperience call each
 * other, so a large gain climbs several levels one by one. The age follows separately:
 * UpdatePlayerAge compares the stored stage with the level and refreshes the flat when they
 * differ. The bounds of the current level are cached in userData and must be renewed after each
 * change of level.
 */
#include "home/progress/experience.h"

#include "core/game_data.h"
#include "core/log.h"
#include "core/need_timers.h"
#include "core/needs.h"
#include "core/save.h"
#include "core/user_data.h"
#include "core/values.h"
#include "hero/hero.h"
#include "hero/player.h"
#include "home/flat/btn_need.h"
#include "home/flat/btn_photo.h"
#include "home/flat/btn_wardrobe.h"
#include "home/flat/main_menu_controller.h"
#include "home/home.h"
#include "home/progress/label_character.h"
#include "home/progress/level_rewards.h"
#include "home/tutorial/btn_skip_tutorial.h"
#include "services/services.h"
#include "ui/ui.h"

namespace tobrik {

namespace {

/// A baby or kid doesn't leave the last level of his stage by experience: he has to sleep on it.
bool mustSleepToGrow() {
    // Relies on AgeStage values rising with age. With lvlState1 at 3, a baby on level 2 is held,
    // because level 3 belongs to a kid.
    return AgeAtLevel(userData->level + 1) > userData->playerState;
}

void celebrate(int level, bool silent) {
    // The flag is raised even if no panel can open now; OpenLevelUp lowers it.
    userData->showPanelLevelUp = true;
    AddLevelRewards(level);
    if (currentRoom() == rm_Game && !silent)
        SpawnGridPage(LevelUpLayout);
}

// Expects playerState to hold the new stage already, as UpdatePlayerAge sets it first.
void AdvancePlayerAge(AgeStage stage) {
    gameData->initSession = false;
    CfgPlayerState(stage);
    ResetTimers();

    for (ButtonSingleImage& button : all<ButtonSingleImage>())
        button.refreshBlock();
    CenterNeedButtons();
    for (MainMenuController& controller : all<MainMenuController>())
        controller.UpdateGuideControls();
    for (BtnPhoto& button : all<BtnPhoto>())
        button.placeForAge();
    for (Player& hero : all<Player>())
        hero.UpdatePlayerModel(stage);
    if (stage == AgeStage::Adult)
        destroyAll<BtnSkipTutorial>();
    for (LabelCharacter& pane : all<LabelCharacter>())
        pane.rollOver();
}

} // namespace

double GetLevelExperience(int level) {
    if (level < 0) {
        LogDebug("RequiredExp: Level must be positive");
        return -1;
    }
    return gameData->lvlFunc.at(level);
}

int GetExperienceNeeded(int level) {
    // With running totals of 100 for level 1 and 250 for level 2, level 2 takes 150. Level 0 is
    // subtracted from itself and takes 0.
    return std::max(0, roundToInt(GetLevelExperience(std::max(0, level)) - GetLevelExperience(std::max(0, level - 1))));
}

AgeStage AgeAtLevel(int level) {
    // With lvlState1 at 3 and lvlState2 at 6, level 2 is a baby, 3 to 5 a kid, and 6 an adult.
    if (level >= gameData->lvlState2)
        return AgeStage::Adult;
    return level >= gameData->lvlState1 ? AgeStage::Kid : AgeStage::Baby;
}

void SetDataExperience() {
    UserData& user = *userData;
    user.expPointCur = roundToInt(GetLevelExperience(std::max(0, user.level - 1)));
    user.expPointNext = roundToInt(GetLevelExperience(std::max(0, user.level)));
    user.expPointNeeded = GetExperienceNeeded(user.level);
    // Experience left over may fill the next level too. If levels take 100 and then 150, 260
    // points leave 160 after the first rise and 10 after the second.
    if (user.experience >= user.expPointNeeded && user.level < gameData->lvlCap)
        AdvancePlayerLevel(user.level + 1);
}

void AddExperience(int amount) {
    UserData& user = *userData;
    // Added as double so that the sum can't overflow an int; a loss stops at 0.
    user.experience = std::max(0, roundToInt(static_cast<double>(user.experience) + amount));
    if (user.level >= gameData->lvlCap) {
        LogDebug("AddExperience: lvl cap achieved");
        user.experience = 0;
        return;
    }

    if (user.experience >= user.expPointNeeded) {
        if (mustSleepToGrow()) {
            LogDebug("AddExperience: Age advance ready, no exp added");
            // One point short of full, so the level isn't completed by this gain. The label still
            // shows a full glass because it looks at ageAdvance.
            user.experience = user.expPointNeeded - 1;
            user.ageAdvance = true;
        } else {
            AdvancePlayerLevel(user.level + 1);
        }
    }
    UpdateCharacterLabel();
}

void AdvancePlayerLevel(int level, bool silent) {
    UserData& user = *userData;
    if (level == user.level)
        return;
    LogDebug("AdvancePlayerLevel: new lvl {}", level);
    const bool isRise = level > user.level;
    user.level = std::min(level, gameData->lvlCap);
    // expPointNeeded still belongs to the level just left, so SetDataExperience must not run
    // before this.
    user.experience = level >= gameData->lvlCap ? 0 : std::max(0, user.experience - user.expPointNeeded);

    // The maxima come first, since the loop fills each need up to its new maximum.
    UpdateNeedMax(user.level);
    for (const Need need : AllNeeds)
        SetNeed(need, user.needsMax[need]);
    UpdateBtnNeed();
    for (BtnWardrobe& button : all<BtnWardrobe>())
        button.refreshLock();

    if (isRise)
        celebrate(level, silent);
    // Reached at levels 5, 10, 20, 30 and so on.
    if (user.level == 5 || (user.level > 0 && user.level % 10 == 0))
        AchievementsInc(fmt::format("ach_lvlup_{}", user.level));
    SendAnalytics("player", "lvlup", std::to_string(user.level));
    UpdateCharacterLabel();
    SetDataExperience();
    SaveData();
}

AgeStage UpdatePlayerAge() {
    const AgeStage stage = AgeAtLevel(userData->level);
    // Stores the new stage and compares the old one, so the refresh runs just when the stage
    // changes.
    if (std::exchange(userData->playerState, stage) != stage)
        AdvancePlayerAge(stage);
    return stage;
}

int CalculateReward(BuffKind resource, int amount) {
    // Brings the timers up to date before the buff's bonus is read.
    CheckTimers();
    double percent = 100 + userData->bonusBuff[resource];
    if (resource == BuffKind::Gold && userData->isAdult()) {
        const double respect = GetNeed(Need::Respect);
        // Respect exactly on either limit changes nothing. With a buff of 50 and a penalty of 20,
        // an amount of 10 becomes 130 percent of it, 13.
        if (respect < gameData->benchPenaltyLevel)
            percent -= gameData->benchPenaltyValue;
        else if (respect > gameData->benchBonusLevel)
            percent += gameData->benchBonusValue;
    }
    return percent == 100 ? amount : std::max(0, roundToInt(percent / 100 * amount));
}

double CalculateGoldBoost(int level) {
    if (level < 0) {
        LogDebug("CalculateGoldBoost: Level must be positive");
        return -1;
    }
    return gameData->goldBoostFunc.at(level);
}

} // namespace tobrik
