#pragma once

#include "core/ini_values.h"

#include <array>

namespace tobrik {

/// The hands that a dumbbell asks for.
enum class DumbBellKind { Left, Right, Both };

using DumbBellPattern = std::array<DumbBellKind, 3>;

/// What goes with one track.
struct RhythmTune {
    std::map<double, DumbBellPattern> patterns; ///< By the second of the track from which each holds.
    double bpm = 0;                             ///< 0 if the file doesn't say.
};

/// The rhythm game's file: how far apart the dumbbells come, and of which kinds. A bad entry is logged and passed over.
class Rhythms {
public:
    Rhythms();

    /// The gap that begins at that second of play, if one does.
    std::optional<double> gapAt(int second) const;
    /// Read when first asked for. The reference lasts as long as this object.
    const RhythmTune& tune(int track);

private:
    IniFile file;
    std::map<double, double> gaps;
    std::map<int, RhythmTune> tunes;
};

} // namespace tobrik
