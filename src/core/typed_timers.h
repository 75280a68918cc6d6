#pragma once

#include "core/prelude.h"

#include <map>

namespace tobrik {

/// Lets one timer slot serve several purposes: for each slot so used, the kind of the timer that is running in it.
using TimerKinds = std::map<int, std::optional<int>>;

/// Arms one of the owner's timers and notes its kind. The slot must be one of those in `al_type`.
void SetAlarm(Instance& owner, TimerKinds& al_type, int slot, int kind, double frames);

/// The kind of the timer that has just fired, whose slot is then free again.
std::optional<int> TakeAlarm(TimerKinds& al_type, int slot);

} // namespace tobrik
