#pragma once

#include "engine/clock.h"

#include <string>

namespace tobrik {

inline constexpr engine::UnixTime SecondsPerMinute = 60;
inline constexpr engine::UnixTime SecondsPerHour = 60 * SecondsPerMinute;
inline constexpr engine::UnixTime SecondsPerDay = 24 * SecondsPerHour;

engine::UnixTime date_now();

/// To and from the date serial of spreadsheets: the days since 30 December 1899.
engine::UnixTime date_unix(double serial);
double date_gms(engine::UnixTime moment);

/// As in "2026/03/05 07:04:09", in UTC.
std::string date_string_unix(engine::UnixTime moment);

} // namespace tobrik
