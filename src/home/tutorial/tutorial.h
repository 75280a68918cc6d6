#pragma once

namespace tobrik {

inline constexpr int LastTutorialLevel = 2;

/// What the tutorial waits for.
enum class TutorialStep { Eat, Buy, PlayGame, FallAsleep, WakeUp };

/// Tells the tutorial's box, if there is one, what the player has just done.
void TutorialProgress(TutorialStep step);

} // namespace tobrik
