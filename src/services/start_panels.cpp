/*
 * Decides which panel opens at the start of play, and grants the daily gift. The new features come
 * first, then the daily reward, then a pending level-up, and the search stops at the first that
 * opens, so one call opens at most one. Days are whole UTC days, compared through the stamps in
 * `timeManager`.
 */
#include "core/dates.h"
#include "core/game_data.h"
#include "core/log.h"
#include "core/save.h"
#include "core/time_data.h"
#include "core/user_data.h"
#include "services/daily_gift.h"
#include "services/daily_rewards.h"
#include "services/services.h"
#include "ui/new_features.h"
#include "ui/ui.h"

namespace tobrik {

namespace {

constexpr int FirstLevel = 3; ///< For the news and the daily reward.
/// The version that brought what the new-features panel tells of.
constexpr int FeaturesVersion = 10200;

/// Its midnight, UTC.
UnixTime Today() {
    const UnixTime now = date_now();
    // The remainder is the time since midnight: 435600 is 01:00 on a day that began at 432000.
    return now - now % SecondsPerDay;
}

bool HasNewDayBegun() {
    // Without a stamp this is false; `DailyRewardPanelSetup` treats that case as due by itself.
    const auto last = timeManager->timer.dgift_lastcheck;
    return last && Today() > *last;
}

/// Today's place in the chain, from 1. A missed day starts the chain again, as does its end.
int AdvanceChain(UnixTime daysAway) {
    std::optional<UnixTime>& start = timeManager->timer.dgift_firstcheck;
    // A start later than today, as after the clock was set back, also begins a new chain. These
    // tests keep the result between 1 and `DailyChainDays`.
    if (!start || *start > Today() || daysAway > 1 || Today() - *start > (DailyChainDays - 1) * SecondsPerDay)
        start = Today();
    // Rounding up counts a start that isn't a midnight as a full day. Two days after the start
    // this gives 1 + 2 = 3; half a day after it, 1 + 1 = 2.
    return 1 + static_cast<int>((Today() - *start + SecondsPerDay - 1) / SecondsPerDay);
}

bool OpenNewFeatures() {
    const int loaded = gameData->loaded_version;
    // With 10100 loaded and 10300 running, the limit is 10200 and the panel opens; with 10250
    // loaded it doesn't. Storing the running version below keeps it from opening again.
    if (userData->level < FirstLevel || loaded <= 0 || loaded >= std::min(FeaturesVersion, userData->version))
        return false;
    gameData->loaded_version = userData->version;
    create<NewFeatures>();
    SaveData();
    return true;
}

/// It counts as opened even if the level has no panel.
bool OpenPendingLevelUp() {
    if (!userData->showPanelLevelUp || currentRoom() != rm_Game)
        return false;
    SpawnGridPage(LevelUpLayout);
    gameData->silentLoad = false;
    ShowPanel(false);
    return true;
}

StartPanel OpenFirstDue() {
    if (OpenNewFeatures())
        return StartPanel::NewFeatures;
    if (DailyRewardPanelSetup())
        return StartPanel::DailyReward;
    return OpenPendingLevelUp() ? StartPanel::LevelUp : StartPanel::None;
}

} // namespace

bool DailyRewardPanelSetup() {
    if (currentRoom() != rm_Game || userData->level < FirstLevel)
        return false;

    Stamps& stamps = timeManager->timer;
    // Without a stamp this is 0, so the absence alone doesn't restart the chain. It must be worked
    // out before the stamp is overwritten below.
    const UnixTime daysAway = (Today() - stamps.dgift_lastcheck.value_or(Today())) / SecondsPerDay;
    const bool isDue = !stamps.dgift_lastcheck || HasNewDayBegun();
    if (isDue) {
        const int day = AdvanceChain(daysAway);
        // `value()` relies on there being a gift for every day that `AdvanceChain` can return.
        const DailyGift gift = DailyRewardGift(day).value();
        AddPrize({gift.item, gift.coins});
        stamps.dgift_lastcheck = Today();
        // Gift and stamp go into the same save, so that a restart finds the day already used.
        SaveDataPerform();
        create<DailyRewards>({}, day, gift);
    }
    LogDebug("DailyRewardSystem - last app launch {} days ago.", daysAway);
    // `dgift_lastcheck` has a value by now: if it was missing, the gift was due and the stamp has
    // just been set.
    LogDebug("DailyRewardSystem - date{{ chain_start:{} last_check:{}}}",
             date_string_unix(stamps.dgift_firstcheck.value_or(-1)), date_string_unix(*stamps.dgift_lastcheck));
    return isDue;
}

StartPanel SessionStartPanels() {
    LogDebug("SessionStartPanels: version old:{} new:{} silentload:{}", gameData->loaded_version, userData->version,
             gameData->silentLoad);
    // Once the session has begun, the panels are looked at again only for a pending level-up or a
    // new day.
    const bool mayBeDue = !gameData->initSession || userData->showPanelLevelUp || HasNewDayBegun();
    const StartPanel opened = mayBeDue ? OpenFirstDue() : StartPanel::None;
    // The session counts as begun only when a call opens nothing, so after one panel the next call
    // can still open another.
    if (opened == StartPanel::None)
        gameData->initSession = true;
    else
        LogDebug("SessionStartPanels: opened init_panels[@{}]", indexOf(opened));
    return opened;
}

} // namespace tobrik
