#pragma once

// Sleep has two sides: the flag, which changes at once, and what is seen, which follows behind a fade.
namespace tobrik {

/// Sets the flag, switches the needs to their night or day rates, and starts the fade.
void SleepModeSet(bool asleep);
/// What is seen to happen once the screen is black. A baby or kid who has done his tasks wakes up older.
void SleepState(bool asleep);
/// Puts up the sleeping figure and the countdown, and plays the lullaby.
void ShowSleeper();

} // namespace tobrik
