#pragma once

#include "engine/records.h"

// Reading a stored map. A record of the wrong kind counts as missing.
namespace tobrik {

double DataReadRecord(const engine::RecordMap& save, std::string_view key, double fallback);
std::string DataReadRecord(const engine::RecordMap& save, std::string_view key, std::string_view fallback);

/// These replace the destination with the stored container, and tell whether there was one.
bool DataReadMap(const engine::RecordMap& save, std::string_view key, engine::RecordMap& destination);
bool DataReadList(const engine::RecordMap& save, std::string_view key, engine::RecordList& destination);

} // namespace tobrik
