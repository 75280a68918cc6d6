/*
 * Reads numbers and text from a record map, and maps and lists out of text stored in one, so that
 * a missing, mistyped or unparsable entry yields a fallback or false.
 */
#include "core/save_records.h"

#include <cmath>

namespace tobrik {

namespace {

// The pointer leads into `save`, so it must not outlive the map's entry.
template <typename T>
const T* find(const engine::RecordMap& save, std::string_view key) {
    const auto found = save.find(key);
    return found == save.end() ? nullptr : std::get_if<T>(&found->second);
}

template <typename Container>
bool readContainer(const std::string* text, std::optional<Container> (*parse)(std::string_view),
                   Container& destination) {
    // The destination is assigned only after a successful parse, and keeps its contents otherwise.
    auto stored = text && !text->empty() ? parse(*text) : std::nullopt;
    if (stored)
        destination = *std::move(stored);
    // Still true after the move, which takes the container's contents but leaves the optional
    // engaged.
    return stored.has_value();
}

} // namespace

double DataReadRecord(const engine::RecordMap& save, std::string_view key, double fallback) {
    const double* number = find<double>(save, key);
    // Infinities and NaN count as missing.
    return number && std::isfinite(*number) ? *number : fallback;
}

std::string DataReadRecord(const engine::RecordMap& save, std::string_view key, std::string_view fallback) {
    const std::string* text = find<std::string>(save, key);
    return text ? *text : std::string(fallback);
}

bool DataReadMap(const engine::RecordMap& save, std::string_view key, engine::RecordMap& destination) {
    return readContainer(find<std::string>(save, key), engine::parseRecordMap, destination);
}

bool DataReadList(const engine::RecordMap& save, std::string_view key, engine::RecordList& destination) {
    return readContainer(find<std::string>(save, key), engine::parseRecordList, destination);
}

} // namespace tobrik
