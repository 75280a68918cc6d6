#pragma once

namespace tobrik {

/// Pulses the one control that leads to the next task of a baby or kid, or has the hand show how to feed the baby.
/// For an adult, and while a panel is open, it points at nothing.
void PointOutNextTask();

} // namespace tobrik
