#pragma once

#include "core/enum_array.h"

#include <map>
#include <string>

// The small types that the whole game speaks in. Their numbers are saved and stand in data files.
namespace tobrik {

/// One of the hero's needs, and also the room of the flat that serves it: kitchen, bedroom, gym, toilet, bench.
enum class Need { Food, Energy, Gym, Toilet, Respect, Count };
enum class AgeStage { Baby, Kid, Adult, Count };
/// What a timed buff raises, and so also what a reward is paid in.
enum class BuffKind { Experience, Gold, Count };

inline constexpr auto AllNeeds = valuesOf<Need>();
inline constexpr auto AllBuffKinds = valuesOf<BuffKind>();

template <typename T>
using PerNeed = EnumArray<Need, T>;
template <typename T>
using PerStage = EnumArray<AgeStage, T>;
template <typename T>
using PerBuff = EnumArray<BuffKind, T>;
template <typename T>
using NameMap = std::map<std::string, T, std::less<>>;

/// As written in data files, the save file and the log.
inline constexpr PerBuff<const char*> BuffNames = {"EXPERIENCE", "GOLD"};

/// The feedings and game runs that a baby or kid needs in order to grow.
struct AgeTasks {
    int food = 0;
    int game = 0;

    bool operator==(const AgeTasks&) const = default;
};

/// What the configuration can withhold from an age stage: the needs with their rooms, then buttons and panels.
// clang-format off
enum class Block {
    N_FOOD, N_SLEEP, N_GYM, N_TOILET, N_RESPECT,
    W_CLOTHES, W_PLAYER,
    P_ACHIEV, P_SETTINGS, P_PHOTO, P_STATS, P_FRIDGE, P_BENCH, P_DQUESTS, P_DGIFTS,
    Count
};
// clang-format on

} // namespace tobrik
