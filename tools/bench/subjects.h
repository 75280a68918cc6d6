#pragma once

#include "core/vocabulary.h"
#include "harness/harness.h"

#include <optional>
#include <string>
#include <vector>

// What the benchmark measures: the bare window, every room and every mini-game, each with the way there and the way
// it is played while it is measured.
namespace bench {

struct Subject {
    enum class Way {
        Bare,   ///< A window of its own that draws one backdrop.
        Start,  ///< The home room, as the game starts into it.
        Switch, ///< A room that the home room changes to.
        Game,   ///< A mini-game, through its loading card.
    };

    std::string name;
    /// The room that the way there ends in.
    std::string room;
    Way way;
    tobrik::AgeStage age = tobrik::AgeStage::Adult;
};

/// The bare window, then the rooms, then the games of the game's own table.
std::vector<Subject> AllSubjects();
/// Null if there is none of that name.
const Subject* FindSubject(std::string_view name);

/// The harness options for a subject, drawing with the given renderer, or discarding everything if that is null.
harness::Options OptionsFor(const Subject& subject, engine::Renderer* renderer);

/// Brings the game to the last step before the subject's room: a save of the right age, and the change asked for.
void PrepareFor(harness::Harness& game, const Subject& subject);
/// From the home room, asks for the change to the subject's room, through the loading card for a game.
void LeaveHomeFor(harness::Harness& game, const Subject& subject);
/// Runs frames until the subject's room has been entered, and gives how long the frame of the change took, in
/// milliseconds. Nothing if it never is.
[[nodiscard]] std::optional<double> Enter(harness::Harness& game, const Subject& subject);
/// Waits for the room to settle, and opens the home room's panel. Whether the room then has a list that scrolls.
bool Settle(harness::Harness& game, const Subject& subject);
/// Runs one frame of play: the list scrolled back and forth in a room, a tap every half second in a game.
void PlayFrame(harness::Harness& game, const Subject& subject, int frame, bool scrolls);

} // namespace bench
