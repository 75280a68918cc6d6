#pragma once

#include "minigames/bot.h"

namespace tobrik {

/// What a return from the background does to a run.
enum class OnReturn { Ends, GoesOn };

/// A game, and the bot that plays it in the tests that every game must pass.
struct GameUnderTest {
    std::string tag;
    std::unique_ptr<Bot> (*makeBot)();
    OnReturn onReturn = OnReturn::Ends;
};

std::vector<GameUnderTest> AllGames();

} // namespace tobrik
