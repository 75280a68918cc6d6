#pragma once

#include "engine/records.h"

// Which key of the save file holds what.
namespace tobrik {

/// The profile, the timers and the wardrobe, as the map that is written to the file.
engine::RecordMap PackProfile();

/// Reads such a map into freshly made singletons. What is missing keeps its default, and what is out of range is
/// brought into range.
void UnpackProfile(const engine::RecordMap& save);

} // namespace tobrik
