#pragma once

#include "core/values.h"
#include "core/vocabulary.h"

namespace tobrik {

/// Whether the hero is awake or asleep, whatever the hour.
enum class DayPart { Day, Night, Count };

/// As written in the configuration, the save file and the log.
inline constexpr EnumArray<DayPart, const char*> DayPartNames = {"day", "night"};

/// How a need changes with real time.
struct NeedRate {
    UnixTime period = 60; ///< In seconds.
    double percent = -10; ///< Of the need's maximum, added every period.
};

/// The wall-clock stamps that are saved with the profile.
struct Stamps {
    UnixTime last_timecheck = 0;
    UnixTime real_timeUTC = 0; ///< When the profile was made.
    UnixTime sessionStart = 0;
    EnumArray<DayPart, PerNeed<UnixTime>> periodEnd;
    PerBuff<std::optional<UnixTime>> buffEnd;
    std::optional<UnixTime> dgift_lastcheck; ///< The midnights of the daily reward's last day and of its first.
    std::optional<UnixTime> dgift_firstcheck;

    void setAllPeriodEnds(UnixTime moment) { periodEnd.elements.fill(PerNeed<UnixTime>::filled(moment)); }
    bool operator==(const Stamps&) const = default;
};

/// The length of a transition in frames: at least one, even for no time at all.
inline int TransitionFrames(double duration) {
    return std::max(1, roundToInt(seconds(duration) + 1));
}

/// The wall-clock timers, the configured durations and the notification settings. It repeats the need-timer check.
class TimeData : public Instance {
public:
    Stamps timer;
    EnumArray<DayPart, PerNeed<NeedRate>> config;
    PerBuff<std::string> buffInfo; ///< The running buff's "inventory type|item id"; empty for none.

    double initLoading = 0.5; ///< In seconds.

    // In frames.
    double alarmTime = seconds(5);
    int roomAnimTime = TransitionFrames(0.3);
    int playerFadeTime = TransitionFrames(0);
    int sleepFadeTime = TransitionFrames(2);
    int gridSwipeElemCooldown = TransitionFrames(0.2);

    double swipeActionMarginValue = 0.3; ///< The share of the room's width that a swipe must travel.
    double swipeActionMargin = swipeActionMarginValue * RoomSize.x;

    int sleepRemindAdd = 30; ///< In minutes.
    int sleepRemindMin = 22; ///< Hours of the local day, as are the next three.
    int sleepRemindMax = 1;
    int pushMinHour = 0;
    int pushMaxHour = 0;
    std::string pushTitle;
    std::vector<std::string> pushId;
    NameMap<std::string> pushMsg; ///< Each notification's text key.

    /// Has the next need-timer check run `alarmTime` from now.
    void scheduleCheck() { arm(Check, std::max(1.0, alarmTime)); }

private:
    enum Timer { Check };

    void onCreate() override;
    void onTimer(int) override;
};

inline Handle<TimeData> timeManager;

} // namespace tobrik
