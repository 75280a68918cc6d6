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

} // namespace tobrik
