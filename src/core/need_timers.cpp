/*
 * Moves the needs along with the clock by storing, for each day part and need, when the current
 * period ends. CheckTimers settles the overdue periods and finished buffs, saves if that changed
 * something, and schedules the next check. InitTimeManager reads the rates before it calls
 * CheckTimers, because the catch-up depends on them. The remaining functions shift the stored
 * stamps.
 */
#include "core/need_timers.h"

#include "core/config.h"
#include "core/gating.h"
#include "core/ini_values.h"
#include "core/log.h"
#include "core/needs.h"
#include "core/save.h"
#include "core/strings.h"
#include "core/time_data.h"
#include "core/user_data.h"
#include "core/values.h"
#include "home/home.h"
#include "services/services.h"

namespace tobrik {

namespace {

/// From "minutes|percent".
std::optional<NeedRate> parseRate(std::string_view text) {
    const auto parts = string_split(text);
    if (parts.size() != 2)
        return std::nullopt;
    const auto minutes = engine::parseNumber(parts[0]);
    const auto percent = engine::parseNumber(parts[1]);
    if (!minutes || !percent || *minutes <= 0)
        return std::nullopt;
    // "0.5|-2" gives a period of 30 seconds that takes 2 percent of the maximum. Minutes too few
    // to round to a second still give 1, since catchUp divides by the period.
    return NeedRate{std::max(1, roundToInt(*minutes * SecondsPerMinute)), *percent};
}

void readRates(const IniFile& ini, DayPart part) {
    const std::string section = fmt::format("{}-timers", DayPartNames[part]);
    if (!ini.hasSection(section)) {
        LogDebug("InitTimeManager: Error - Missing '{}' section in '{}' file", section, MainConfigFile);
        return;
    }
    for (Need need : AllNeeds) {
        // A malformed entry costs only its own need the configured rate; the loop goes on with the
        // others.
        if (const auto rate = parseRate(ini.text(section, fmt::format("timer_{}", indexOf(need)))))
            timeManager->config[part][need] = *rate;
        else
            LogDebug("InitTimeManager: Error - {}-timer_{} set to default", DayPartNames[part], indexOf(need));
    }
}

/// Setting the clock back gains nothing: the span is lived through again, and the buffs are over.
void penaliseRewind(UnixTime moment) {
    Stamps& timer = timeManager->timer;
    // With the last check at 5000 and the clock now at 4000, restart is 3000, so the catch-up that
    // follows charges 1000 seconds.
    const UnixTime restart = moment - (timer.last_timecheck - moment);
    timer.last_timecheck = moment;
    timer.setAllPeriodEnds(restart);
    // This end lies before the moment, so endIfOver clears the buffs within the same check.
    timer.buffEnd.elements.fill(restart);
    LogDebug("CheckTimers::Player OS time settings changed since last playtime. Time penalty.");
}

/// Tells whether the need's value changed.
bool catchUp(Need need, DayPart part, UnixTime moment) {
    UnixTime& periodEnd = timeManager->timer.periodEnd[part][need];
    // A period that ends exactly at this moment is not due yet.
    if (periodEnd >= moment)
        return false;
    const NeedRate& rate = timeManager->config[part][need];
    // Rounds up, so that the new end is no earlier than the moment. With a period of 60, an end at
    // 100 and the moment at 250, 209 / 60 gives 3 periods and the end moves to 280.
    const UnixTime periods = (moment - periodEnd + rate.period - 1) / rate.period;
    periodEnd += periods * rate.period;
    // The end has already moved on, so the time before adulthood leaves no backlog of periods.
    if (!userData->isAdult())
        return false;

    // The first period goes by itself, since it also brings a loaded value back under its maximum.
    const double before = GetNeed(need);
    const double change = rate.percent * userData->needsMax[need] / 100;
    AddNeed(need, change);
    // The other periods go in as one sum. From 10, with a change of -3 and 5 periods, the need
    // drops to 7 and then stops at 0.
    AddNeed(need, change * static_cast<double>(periods - 1));
    // A need that was already at its limit reports no change, and so causes no save.
    return GetNeed(need) != before;
}

/// Tells whether the buff has just ended.
bool endIfOver(BuffKind kind, UnixTime moment) {
    std::optional<UnixTime>& end = timeManager->timer.buffEnd[kind];
    if (!end || *end >= moment)
        return false;
    // With the end gone, the next check skips this kind, so the buff's end is reported once.
    end.reset();
    timeManager->buffInfo[kind].clear();
    userData->bonusBuff[kind] = 0;
    LogDebug("CheckTimers:: {} buff passed.", BuffNames[kind]);
    return true;
}

// Blocked needs are left out, as CheckTimers just holds them at their maximum.
std::string listed(const PerNeed<double>& values, DayPart part) {
    std::string list;
    for (Need need : AllNeeds)
        if (!CheckIfBlocked(need))
            list += fmt::format("{},", values[need]);
    return list + DayPartNames[part];
}

} // namespace

void InitTimeManager() {
    timeManager->timer.sessionStart = date_now();
    // Back to the defaults first: a missing file, section or entry then leaves a default rate
    // rather than one from an earlier load.
    timeManager->config = {};
    if (const auto ini = IniFile::load(dataPath(MainConfigFile))) {
        for (DayPart part : valuesOf<DayPart>())
            readRates(*ini, part);
    } else {
        LogDebug("InitTimeManager: Error - File '{}' is missing", MainConfigFile);
    }
    CheckTimers();
}

void CheckTimers(UnixTime moment) {
    // Only the current part's ends move on. The other part's fall behind until TimeSwitchSleep
    // overwrites them.
    const DayPart part = userData->isSleepMode ? DayPart::Night : DayPart::Day;
    // This has to come before the loops, which then charge the needs and end the buffs by the
    // stamps it sets.
    if (moment < timeManager->timer.last_timecheck)
        penaliseRewind(moment);

    const PerNeed<double> before = userData->needs;
    bool changed = false;
    for (Need need : AllNeeds) {
        // Filling up a blocked need doesn't count as a change, so it causes no save by itself.
        if (CheckIfBlocked(need))
            SetNeed(need, userData->needsMax[need]);
        else
            changed |= catchUp(need, part, moment);
    }
    // The |= makes the call each time, where a short-circuiting || would skip the remaining buffs
    // after the first change.
    for (BuffKind kind : AllBuffKinds)
        changed |= endIfOver(kind, moment);

    if (changed) {
        if (isDebugLog)
            LogDebug("CheckTimers::Values[{}]->[{}]", listed(before, part), listed(userData->needs, part));
        SaveData();
        PushQueue();
    }
    // Set even if nothing changed, since the next check recognises a clock set back by this stamp.
    timeManager->timer.last_timecheck = moment;
    timeManager->scheduleCheck();
    UpdateTimeDisplay();
    UpdateBtnNeed();
}

// The seconds left carry over, not the share of the period: a need 40 seconds from its day end is
// 40 seconds from its night end, where the night rate applies. This belongs before the first check
// in the new mode, which would otherwise charge the stale ends as overdue periods.
void TimeSwitchSleep(bool fallingAsleep) {
    auto& periodEnd = timeManager->timer.periodEnd;
    if (fallingAsleep)
        periodEnd[DayPart::Night] = periodEnd[DayPart::Day];
    else
        periodEnd[DayPart::Day] = periodEnd[DayPart::Night];
}

void ResetTimers() {
    // One second back, because an end equal to the moment isn't due. A check within the same
    // second finds exactly one period.
    timeManager->timer.setAllPeriodEnds(date_now() - 1);
}

void ModTriggers(UnixTime shift) {
    for (PerNeed<UnixTime>& part : timeManager->timer.periodEnd)
        for (UnixTime& periodEnd : part)
            periodEnd += shift;
}

void ModDailyTimer(double days, bool firstDay) {
    // A stamp that isn't set stays so. Days are rounded to whole ones before they are added.
    if (auto& stamp = firstDay ? timeManager->timer.dgift_firstcheck : timeManager->timer.dgift_lastcheck)
        *stamp += roundToInt(days) * SecondsPerDay;
    SaveData();
}

} // namespace tobrik
