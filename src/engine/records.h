#pragma once

#include "engine/files.h"

#include <map>
#include <variant>

namespace engine {

/// One stored value. A container is stored as the text that `serialise` makes of it.
using Record = std::variant<double, std::string>;
using RecordMap = std::map<std::string, Record, std::less<>>;
using RecordList = std::vector<Record>;

std::string serialise(const RecordMap& map);
std::string serialise(const RecordList& list);

/// Nothing if the text is not what `serialise` makes.
std::optional<RecordMap> parseRecordMap(std::string_view text);
std::optional<RecordList> parseRecordList(std::string_view text);

/// Writes the map deflated, with its length and checksum, in the all-or-nothing way of `writeFile`.
[[nodiscard]] bool saveProtectedMap(const Path& path, const RecordMap& map);

/// Nothing if the file is absent, cut short or altered.
std::optional<RecordMap> loadProtectedMap(const Path& path);

} // namespace engine
