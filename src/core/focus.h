#pragma once

#include "core/prelude.h"

// One press reaches one button: all those under the pointer ask for the focus, and a frame later only its holder
// reacts.
namespace tobrik {

inline Handle<Instance> focusId;
inline double focusDepth = -1;

/// Gives the instance the focus, unless one at least as near holds it, the room is being left, or a panel is open and
/// the instance is not part of it.
void FocusSet(Instance& instance, bool isGridComponent);
/// Whether this instance holds the focus.
bool FocusCompare(const Instance& instance);
/// Whether anybody does.
bool FocusCheck();
void FocusReset();

} // namespace tobrik
