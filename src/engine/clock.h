#pragma once

#include <cstdint>

namespace engine {

/// Whole seconds since the start of 1970, UTC.
using UnixTime = std::int64_t;

enum class TimeZone { Utc, Local };

/// A moment as a calendar and a clock show it. Months and days count from 1.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
};

/// The wall clock and the time zone that the game lives in.
class Clock {
public:
    virtual ~Clock() = default;
    virtual UnixTime now() const = 0;
    /// The seconds by which local time is ahead of UTC at that moment.
    virtual int localOffset(UnixTime moment) const = 0;
};

/// The operating system's clock and time zone.
class SystemClock : public Clock {
public:
    UnixTime now() const override;
    int localOffset(UnixTime moment) const override;
};

UnixTime now();
DateTime toDateTime(UnixTime moment, TimeZone zone = TimeZone::Utc);
/// Days, hours, minutes and seconds beyond their range carry over, so date arithmetic is adding to a field.
UnixTime toUnixTime(const DateTime& date, TimeZone zone = TimeZone::Utc);

} // namespace engine
