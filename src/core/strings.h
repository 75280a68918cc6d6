#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tobrik {

/// "true" or "false", or the two texts given: both or neither, since one alone would leave the other unclear.
std::string string_bool(bool value, std::string_view ifTrue, std::string_view ifFalse);
inline std::string string_bool(bool value) {
    return string_bool(value, "true", "false");
}

/// Empty parts are kept, so there is always at least one.
std::vector<std::string> string_split(std::string_view text, char separator = '|');
/// A separator that isn't one character long splits nothing.
std::vector<std::string> string_split(std::string_view text, std::string_view separator);
std::string string_merge(const std::vector<std::string>& parts, std::string_view separator = "|");

/// The number that a text spells, or the fallback.
double string_number(std::string_view text, double fallback = 0);
/// The numbers of a list text such as "30|-5"; 0 for a part that isn't one.
std::vector<double> string_numbers(std::string_view text);

/// Only the letters A to Z change.
std::string string_lower(std::string_view text);

/// The text with the first occurrence of `from` replaced.
std::string string_replace(std::string text, std::string_view from, std::string_view to);

} // namespace tobrik
