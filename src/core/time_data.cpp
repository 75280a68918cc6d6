/*
 * Starts a fresh set of stamps from one shared moment and runs the need-timer check.
 */
#include "core/time_data.h"

#include "core/need_timers.h"

namespace tobrik {

void TimeData::onCreate() {
    const UnixTime now = date_now();
    timer.last_timecheck = timer.real_timeUTC = now;
    timer.setAllPeriodEnds(now);
}

void TimeData::onTimer(int) {
    CheckTimers();
}

} // namespace tobrik
