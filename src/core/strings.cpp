/*
 * Small text helpers that hold no state. The list functions work together: the numbers of a list
 * come from splitting it and parsing each part.
 */
#include "core/strings.h"

#include "engine/ini.h"

namespace tobrik {

std::string string_bool(bool value, std::string_view ifTrue, std::string_view ifFalse) {
    return std::string(value ? ifTrue : ifFalse);
}

std::vector<std::string> string_split(std::string_view text, char separator) {
    // Starting with one empty part means that "" gives one part and "a||b" gives three.
    std::vector<std::string> parts(1);
    for (char character : text) {
        if (character == separator)
            parts.emplace_back();
        else
            parts.back() += character;
    }
    return parts;
}

std::vector<std::string> string_split(std::string_view text, std::string_view separator) {
    return separator.size() == 1 ? string_split(text, separator.front()) : std::vector{std::string(text)};
}

std::string string_merge(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Comparing addresses rather than texts finds the first part even when a later one equals
        // it.
        if (&part != &parts.front())
            text += separator;
        text += part;
    }
    return text;
}

double string_number(std::string_view text, double fallback) {
    return engine::parseNumber(text).value_or(fallback);
}

std::vector<double> string_numbers(std::string_view text) {
    std::vector<double> numbers;
    // The result has as many numbers as the text has parts, so positions stay aligned.
    for (const std::string& part : string_split(text))
        numbers.push_back(string_number(part));
    return numbers;
}

std::string string_lower(std::string_view text) {
    std::string lower(text);
    // Bytes outside A to Z, such as those of UTF-8 letters, pass unchanged.
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return lower;
}

std::string string_replace(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` is found at the start, so `to` is then put in front.
    if (const auto place = text.find(from); place != std::string::npos)
        text.replace(place, from.size(), to);
    return text;
}

} // namespace tobrik
