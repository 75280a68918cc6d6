#include "engine/clock.h"

#include "engine/engine.h"

#include <ctime>

namespace engine {

namespace {
int offsetAt(UnixTime moment, TimeZone zone) {
    return zone == TimeZone::Local ? Engine::current().platform.clock.localOffset(moment) : 0;
}
} // namespace

UnixTime SystemClock::now() const {
    return std::time(nullptr);
}

int SystemClock::localOffset(UnixTime moment) const {
    const std::time_t time = moment;
    std::tm local{};
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

UnixTime now() {
    return Engine::current().platform.clock.now();
}

DateTime toDateTime(UnixTime moment, TimeZone zone) {
    const std::time_t time = moment + offsetAt(moment, zone);
    std::tm parts{};
    if (!gmtime_r(&time, &parts))
        return {};
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

UnixTime toUnixTime(const DateTime& date, TimeZone zone) {
    std::tm parts{};
    parts.tm_year = date.year - 1900;
    parts.tm_mon = date.month - 1;
    parts.tm_mday = date.day;
    parts.tm_hour = date.hour;
    parts.tm_min = date.minute;
    parts.tm_sec = date.second;
    const UnixTime asIfUtc = timegm(&parts);
    // The offset depends on the moment sought, so a first guess is corrected once: summer time may begin in between.
    return asIfUtc - offsetAt(asIfUtc - offsetAt(asIfUtc, zone), zone);
}

} // namespace engine
