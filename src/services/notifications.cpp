/*
 * Plans the local notifications from the player's state and the clock. PushInitService has to run
 * first, since it fills timeManager with the quiet hours, ids and text keys that the rest reads.
 * PushQueue asks for a new plan, and PushAlarm polls the throttle and calls PushPerform when one
 * is due. PushPerform replaces the whole plan, so that no reminder rests on old values.
 */
#include "core/dates.h"
#include "core/log.h"
#include "core/needs.h"
#include "core/texts.h"
#include "core/time_data.h"
#include "core/user_data.h"
#include "core/values.h"
#include "services/services.h"

namespace tobrik {

namespace {

using engine::DateTime, engine::TimeZone;
using Moment = std::optional<UnixTime>;

constexpr int SleepReminderTexts = 5;
constexpr double AlreadyLow = 0.1; ///< A need at this share or below gets no warning.

DateTime Local(UnixTime moment) {
    return engine::toDateTime(moment, TimeZone::Local);
}

UnixTime AtHour(const DateTime& date, int hour, int daysLater = 0) {
    // At the end of a month the day can become 32, which toUnixTime has to carry over.
    return engine::toUnixTime({date.year, date.month, date.day + daysLater, hour}, TimeZone::Local);
}

// With the hours 7 and 23, 23:10 moves to 7:00 the next day and 03:00 to 7:00 the same day, while
// 22:59 stays.
UnixTime OutsideQuietHours(UnixTime moment) {
    const DateTime date = Local(moment);
    if (date.hour >= timeManager->pushMaxHour)
        return AtHour(date, timeManager->pushMinHour, 1);
    return date.hour < timeManager->pushMinHour ? AtHour(date, timeManager->pushMinHour) : moment;
}

/// When the need will have moved by that share of its maximum; never, if it stands still.
Moment AfterChangeOf(Need need, double share) {
    const NeedRate& rate = timeManager->config[userData->isSleepMode ? DayPart::Night : DayPart::Day][need];
    if (rate.percent == 0)
        return std::nullopt;
    // A negative rate gives negative minutes, hence abs. A share of 0.5 at -2 percent each 600
    // seconds gives 50 / -2 * 600 / 60 = -250, so 250 minutes.
    const double minutes = std::abs(std::ceil(share * 100 / rate.percent * rate.period / SecondsPerMinute));
    return OutsideQuietHours(date_now() + roundToInt(minutes) * SecondsPerMinute);
}

Moment WhenEmpty(Need need) {
    return GetNeedShare(need) > AlreadyLow ? AfterChangeOf(need, GetNeedShare(need)) : std::nullopt;
}

Moment WhenRested() {
    const double missing = 1 - GetNeedShare(Need::Energy);
    return missing > 0 ? AfterChangeOf(Need::Energy, missing) : std::nullopt;
}

Moment InDays(int days) {
    DateTime date = Local(date_now());
    date.day += days;
    return OutsideQuietHours(engine::toUnixTime(date, TimeZone::Local));
}

/// Bedtime or, from half an hour before it until the small hours, a little later than now.
Moment Bedtime() {
    const TimeData& times = *timeManager;
    const DateTime now = Local(date_now());
    // With sleepRemindMin at 22 and sleepRemindMax at 2, 15:00 leads to 22:00, while 21:40 and
    // 01:30 lead to sleepRemindAdd minutes from now.
    const bool isEarly = now.hour * 60 + now.minute < times.sleepRemindMin * 60 - 30;
    if (isEarly && now.hour > times.sleepRemindMax)
        return AtHour(now, times.sleepRemindMin);
    return date_now() + times.sleepRemindAdd * SecondsPerMinute;
}

struct Reminder {
    std::string_view id;
    Moment (*when)();
};

constexpr Reminder Reminders[] = {
    {"low_food", [] { return WhenEmpty(Need::Food); }},
    {"low_energy", [] { return userData->isSleepMode ? Moment() : WhenEmpty(Need::Energy); }},
    {"full_energy", [] { return userData->isSleepMode ? WhenRested() : Moment(); }},
    {"off_2d", [] { return InDays(2); }},
    {"off_1w", [] { return InDays(7); }},
    {"sleep_remind", [] { return userData->isSleepMode ? Moment() : Bedtime(); }},
};

void PushClear() {
    engine::NotificationService& service = engine::services().notifications;
    for (const int number : service.scheduled())
        service.cancel(number);
}

} // namespace

void PushInitService() {
    TimeData& times = *timeManager;
    times.pushMinHour = 7;
    times.pushMaxHour = 23;
    times.pushTitle = "Tobrik";
    for (const Reminder& reminder : Reminders) {
        // The ids are appended, so a second run of PushInitService would schedule each reminder
        // twice.
        const std::string& id = times.pushId.emplace_back(reminder.id);
        times.pushMsg[id] = "localpush#" + id;
    }
    // Has to follow the loop, which sets the key that this extends with "_0" to "_4". The choice
    // holds until the next start.
    times.pushMsg["sleep_remind"] += fmt::format("_{}", randomInt(0, SleepReminderTexts - 1));
    PushPerform();
}

void PushQueue() {
    userData->pushThrottle.request();
}

void PushAlarm() {
    const Throttle::Due due = userData->pushThrottle.tick();
    if (due == Throttle::Due::No)
        return;
    LogDebug(due == Throttle::Due::ByTimeout ? "PushData - forced action" : "PushData - action");
    PushPerform();
}

void PushPerform() {
    userData->pushThrottle.clear();
    if (!userData->isAdult())
        return;
    // Cancelling comes before the check of the setting, so a plan made after notifications are
    // switched off also removes the old ones.
    PushClear();
    if (!userData->notificationsEnabled || engine::device() == engine::DeviceKind::Desktop)
        return;
    const TimeData& times = *timeManager;
    // The ids must come from Reminders, as those of PushInitService do, because the search result
    // is used directly. A reminder without a moment is left out.
    for (const std::string& id : times.pushId)
        if (const Moment time = std::ranges::find(Reminders, id, &Reminder::id)->when())
            engine::services().notifications.schedule({*time, times.pushTitle, GetText(times.pushMsg.at(id)), id});
}

} // namespace tobrik
