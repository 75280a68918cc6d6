#pragma once

#include <string>

namespace baker {

/// How long the bars of a MIDI file from abc2midi last, in seconds, closing rests included.
double midiSeconds(const std::string& file);

} // namespace baker
