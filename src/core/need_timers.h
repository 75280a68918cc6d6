#pragma once

#include "core/dates.h"

// The needs follow the wall clock, also while the game is closed.
namespace tobrik {

/// Reads the needs' rates and catches up with the time since the last run.
void InitTimeManager();

/// Applies every need period that has ended before that moment, and ends the buffs that have run out.
void CheckTimers(engine::UnixTime moment = date_now());

/// Carries the periods in progress over from the day to the night, or back.
void TimeSwitchSleep(bool fallingAsleep);
/// Makes a period of every need due at the next check.
void ResetTimers();

/// For the debug room: moves the end of every need period.
void ModTriggers(engine::UnixTime shift);
/// For the debug room: moves the daily reward's last day, or the first day of its chain.
void ModDailyTimer(double days, bool firstDay = false);

} // namespace tobrik
