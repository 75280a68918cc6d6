#pragma once

#include "core/game_data.h"
#include "core/user_data.h"
#include "harness/harness.h"

#include <gtest/gtest.h>

namespace tobrik {

/// The real game for a test, with the ways to begin that tests share. A step that doesn't arrive throws, which fails
/// the test there and then. Data files can be replaced before the start.
class Game : public harness::Harness {
public:
    using Harness::Harness;

    /// A first start, up to the home room. The welcome panel is pending, as it is for a player.
    void startAsBaby() { goHome(); }
    /// These two start from a save file and stop at home, with no panel open or pending.
    void startAsKid(int money = 0);
    void startAsAdult(int level = 3, int money = 0);

    /// Runs until the home room has faded in.
    void goHome();
    /// Closes the game and starts it that much later, up to the home room.
    void restart(engine::UnixTime secondsAway = 0);
    /// Goes through a mini-game's loading card, and stops in the frame in which its room has been made.
    void play(const std::string& gameTag);
};

/// For the tests that need no options.
class GameTest : public testing::Test {
protected:
    Game game;
};

} // namespace tobrik
