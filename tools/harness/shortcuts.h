#pragma once

#include "core/vocabulary.h"
#include "harness/harness.h"

// Ways to get somewhere in the game without playing all the way there.
namespace harness {

struct Profile {
    tobrik::AgeStage stage = tobrik::AgeStage::Adult;
    int level = 0; ///< Raised to the age stage's first.
    int money = 0;
};

/// Replaces the save file with that of a hero who has just grown to this stage, and leaves the game closed. His fridge
/// is empty and no start-of-play panel is pending. An adult's needs are full; a kid has all his tasks before him.
void writeProfile(Harness& game, const Profile& profile);

/// Goes to a game's loading card as its tile does, without the level and need checks. False if there is no such game.
[[nodiscard]] bool launch(Harness& game, const std::string& gameTag);

/// Opens a panel by its layout name as the game's own buttons do, then runs one frame. False if it didn't open.
[[nodiscard]] bool openLayout(Harness& game, const std::string& layout);

} // namespace harness
