#pragma once

#include "core/game_data.h"
#include "engine/ini.h"

namespace tobrik {

/// A tag's group and target, and its id from the service settings. All empty for a tag that the table lacks.
Achievement AchievementsData(std::string_view tag, const engine::IniFile& settings);

} // namespace tobrik
