/*
 * Converts between Unix seconds, day serials and readable text.
 */
#include "core/dates.h"

#include <cmath>
#include <fmt/core.h>

namespace tobrik {

namespace {

/// The serial of 1 January 1970.
constexpr double EpochSerial = 25569;

} // namespace

engine::UnixTime date_now() {
    return engine::now();
}

engine::UnixTime date_unix(double serial) {
    // Rounds to the nearest second, as a day's fraction is seldom exact. 25569.5 gives 0.5 * 86400
    // = 43200.
    return std::llround((serial - EpochSerial) * SecondsPerDay);
}

double date_gms(engine::UnixTime moment) {
    // The cast keeps the time of day, which whole-number division would drop.
    return EpochSerial + static_cast<double>(moment) / SecondsPerDay;
}

std::string date_string_unix(engine::UnixTime moment) {
    const engine::DateTime date = engine::toDateTime(moment);
    return fmt::format("{}/{:02}/{:02} {:02}:{:02}:{:02}", date.year, date.month, date.day, date.hour, date.minute,
                       date.second);
}

} // namespace tobrik
