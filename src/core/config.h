#pragma once

namespace tobrik {

inline constexpr const char* MainConfigFile = "cfg_main.ini";

/// Overrides the built-in defaults from the configuration files, builds the need maxima and loads the texts.
void InitParams();

} // namespace tobrik
