#pragma once

#include "engine/ini.h"
#include "engine/rooms.h"

namespace tobrik {

/// A function of a game, and the name by which the run finds it.
template <typename Function>
struct Hook {
    std::string_view name;
    Function* function = nullptr;
};

/// One mini-game: its room, and the hooks through which the run speaks to it.
struct MiniGame {
    std::string_view tag;
    engine::Room room;
    /// "Mini<tag stem>_LoadParams" fills `MiniData::gameParams` from its section of the parameter file.
    Hook<void(const engine::IniFile& ini, std::string_view section)> loadParams;
    /// "Mini<room stem>_Pause" stops the play and writes `MiniData::scoreCurrent`. It may find the game stopped.
    Hook<void()> pause;
    /// "Mini<room stem>_Resume" undoes that.
    Hook<void()> resume = {};
};

/// Every mini-game. The table is in app/games.cpp, the one file that knows them all.
const std::vector<MiniGame>& MiniGames();

/// Calls the hook of that name, if a game has it.
template <typename Function, typename... Args>
void CallHook(Hook<Function> MiniGame::*kind, std::string_view name, const Args&... args) {
    for (const MiniGame& game : MiniGames())
        if ((game.*kind).name == name)
            return (game.*kind).function(args...);
}

} // namespace tobrik
