/*
 * The kind is stored beside the engine's timer when it is armed and taken out when it fires.
 */
#include "core/typed_timers.h"

#include "core/log.h"

namespace tobrik {

void SetAlarm(Instance& owner, TimerKinds& al_type, int slot, int kind, double frames) {
    const auto entry = al_type.find(slot);
    if (entry == al_type.end()) {
        LogDebug("Error: alarm {} undefined", slot);
        return;
    }
    if (entry->second)
        LogDebug("Warning: alarm {} is not empty ={}", slot, *entry->second);
    // A kind still waiting in the slot is replaced, with no more than a warning.
    entry->second = kind;
    owner.arm(slot, frames);
}

std::optional<int> TakeAlarm(TimerKinds& al_type, int slot) {
    const auto entry = al_type.find(slot);
    // A second take before the next SetAlarm gives nothing.
    return entry == al_type.end() ? std::nullopt : std::exchange(entry->second, std::nullopt);
}

} // namespace tobrik
