/*
 * Applies one unit of food or drink to the hero and books everything that follows from it.
 * UseInventoryItem first lets takeEffect change the needs or start a buff, and a refusal there
 * ends the whole use. Then come the meal count of the age stage, sound and statistics, experience,
 * and the stock, with the save after them. Kids are a special case: their meals and experience are
 * worked out from what their stage still demands.
 */
#include "home/items/item_use.h"

#include "core/game_data.h"
#include "core/log.h"
#include "core/need_timers.h"
#include "core/needs.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/strings.h"
#include "core/time_data.h"
#include "core/values.h"
#include "hero/player.h"
#include "home/items/inventory.h"
#include "home/progress/experience.h"
#include "home/tutorial/tutorial.h"
#include "services/services.h"

#include <fmt/format.h>

namespace tobrik {

namespace {

bool isKid() {
    return userData->playerState == AgeStage::Kid;
}

/// One meal's part of an amount that the kid is to get from all the meals of his stage together.
int perKidMeal(double total) {
    // Rounds up so that the meals together reach at least the total: 50 over 4 meals is 12.5, so
    // each gives 13. The lower limit of 1 prevents a division by zero.
    return roundToInt(std::ceil(total / std::max(1, gameData->iniAgeReq[AgeStage::Kid].food)));
}

/// Whatever a kid eats, his stage's meals leave him full and sleepy.
std::vector<double> kidMeal() {
    std::vector<double> changes(AllNeeds.size());
    // Once no meals are left to eat, the changes stay zero, and eating still succeeds but moves no
    // need.
    if (userData->ageAdvReq.food != 0) {
        changes[indexOf(Need::Food)] = perKidMeal(userData->needsMax[Need::Energy] * 0.6);
        changes[indexOf(Need::Energy)] = -20;
    }
    return changes;
}

bool UseItemNeed(const std::vector<double>& changes, bool inPercent) {
    // An item without values is refused, so it isn't used up.
    if (changes.empty())
        return false;
    // In percent, a change of 50 on a need with a maximum of 200 adds 100. The vector must hold an
    // entry for each need, since at() throws on a shorter one.
    for (const Need need : AllNeeds)
        AddNeed(need, changes.at(indexOf(need)) * (inPercent ? userData->needsMax[need] / 100 : 1));
    LogDebug(fmt::format("UseItemNeed::Status[{},{}]", fmt::join(userData->needs.elements, ","),
                         string_bool(userData->isSleepMode)));
    return true;
}

bool UseItemBuff(const std::vector<double>& value, InventoryType inventory, const ItemModel& item) {
    // A non-empty buffInfo marks the kind as taken, so a second buff of that kind is refused
    // rather than added or prolonged.
    if (!item.target || !timeManager->buffInfo[*item.target].empty()) {
        LogDebug("UseItemBuff:: {} buff already active.", item.target ? BuffNames[*item.target] : "NEEDS");
        return false;
    }
    if (value.size() != 2) {
        LogDebug("UseItemBuff:: Invalid buff value or duration. Fix issue in model files.");
        return false;
    }

    const BuffKind kind = *item.target;
    const double percent = value[0];
    // A duration written as negative still ends in the future.
    const double minutes = std::abs(value[1]);
    timeManager->buffInfo[kind] = fmt::format("{}|{}", InventoryNames[inventory], item.id);
    timeManager->timer.buffEnd[kind] = date_now() + roundToInt(minutes * SecondsPerMinute);
    // CalculateReward adds this to its 100 percent.
    userData->bonusBuff[kind] = percent;
    UpdateTimeDisplay();
    LogDebug("UseItemBuff:: {} buff {}% for {}m activated", BuffNames[kind], percent, minutes);
    return true;
}

bool takeEffect(InventoryType inventory, const ItemModel& item) {
    // A kid's Boost keeps its own values; his other items are replaced by the fixed meal.
    const std::vector<double> value = isKid() && item.type != ItemType::Boost ? kidMeal() : item.value;
    if (item.type != ItemType::Buff)
        return UseItemNeed(value, item.type == ItemType::Boost);
    if (UseItemBuff(value, inventory, item))
        return true;
    // The buff in the way may just have run out, and then a second try succeeds.
    CheckTimers();
    // Still false after the timers are checked: this use is refused, and the player has to try
    // again.
    return false;
}

// Covers what the player hears and sees and what is counted about it; needs and stock are
// untouched. Food also counts toward an achievement for its page, so page 2 advances "ach_eat_p2".
void swallow(InventoryType inventory, const ItemModel& item) {
    const bool isFood = inventory == InventoryType::Fridge;
    const std::string page = fmt::format("p{}", item.page);
    ChooseSound(isFood ? "snd_Eat" : "snd_Drink");
    AchievementsInc(isFood ? "ach_eat" : "ach_drink");
    if (isFood)
        AchievementsInc("ach_eat_" + page);
    SendAnalytics("item", isFood ? "Eat" : "Drink", page);
    SendAnalytics("item", "total", InventoryNames[inventory]);
    SendAnalytics("item", "total", "all");
    for (Player& hero : all<Player>())
        hero.SetAnimation(isFood ? AnimState::FridgeEat : AnimState::BenchEat);
}

} // namespace

bool UseInventoryItem(InventoryType inventory, const ItemModel& item) {
    // Has to run before the meal count drops: with 1 meal left, kidMeal must still see that 1, or
    // the last meal would give nothing.
    if (!takeEffect(inventory, item))
        return false;

    if (!userData->isAdult() && userData->ageAdvReq.food > 0) {
        TutorialProgress(TutorialStep::Eat);
        --userData->ageAdvReq.food;
    }
    swallow(inventory, item);

    // The 5 percent extra makes a kid's meals reach past the level's total: for 100 experience and
    // 4 meals, 105 / 4 rounds up to 27 each, 108 together.
    const int experience = isKid() ? perKidMeal(GetLevelExperience(userData->level) * 1.05) : item.experience;
    if (experience > 0) {
        AddExperience(experience);
        DailyQuestAdvance(QuestGroup::Earn, "experience", experience);
    }

    // The check keeps the count from going below 0.
    if (CountOwned(inventory, item.id) > 0)
        --GetInvData(inventory)[item.id];
    // AddExperience may already have saved during a level-up, before the unit was taken, so this
    // later save is needed to record the new count.
    SaveData();
    UpdateBtnNeed();
    return true;
}

} // namespace tobrik
