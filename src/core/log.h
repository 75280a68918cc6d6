#pragma once

#include <fmt/core.h>

#include <string_view>

namespace tobrik {

/// Shows the debug buttons and overlays, and lets the debug keys work.
inline bool isDebugMode = false;
/// Whether log lines are stamped with the time and also kept in a file.
inline bool isDebugLog = false;

/// Writes a line for developers, and tells whether it went to the file too.
bool LogDebug(std::string_view message);

template <typename First, typename... Rest>
bool LogDebug(fmt::format_string<const First&, const Rest&...> format, const First& head, const Rest&... rest) {
    return LogDebug(fmt::format(format, head, rest...));
}

} // namespace tobrik
