#pragma once

#include "core/ini_values.h"

namespace tobrik {

struct ParamDefault {
    const char* key;
    double value;
};

/// The body of a game's parameter hook: replaces `MiniData::gameParams` with these keys of its section.
void ReadGameParams(const IniFile& ini, std::string_view section, std::initializer_list<ParamDefault> defaults);

/// A parameter of the running game. One that its hook didn't store gives 0 and is remembered as missing.
double GameParam(std::string_view key);

/// A parameter that must be above 0, or the game would stand still or divide by nothing. Anything else is logged
/// and gives the fallback.
double PositiveGameParam(std::string_view key, double fallback);

} // namespace tobrik
