/*
 * Works out how long a MIDI file plays: it walks the tracks for their tempo changes and last tick,
 * then adds up the stretches between tempos. Reader moves through the bytes in order, and reading
 * past their end throws.
 */
#include "midi.h"

#include <algorithm>
#include <map>

namespace baker {
namespace {

/// Steps through a MIDI file's big-endian and variable-length numbers.
struct Reader {
    const std::string& bytes;
    std::size_t at = 0;

    long peek() const { return static_cast<unsigned char>(bytes.at(at)); }

    long fixed(long size) {
        long value = 0;
        for (; size > 0; --size, ++at)
            value = value << 8 | peek();
        return value;
    }

    long variable() {
        long value = 0, byte = 0;
        do {
            byte = fixed(1);
            // Each byte carries seven bits, and its high bit says that another follows: 0x81 0x48
            // is 1 * 128 + 72 = 200.
            value = value << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return value;
    }
};

/// Reads one track, noting its tempo changes (microseconds a beat, by tick), and returns its last tick.
long readTrack(Reader& in, std::map<long, long>& tempos) {
    constexpr long meta = 0xff, setTempo = 0x51, system = 0xf0, programChange = 0xc0, channelPressure = 0xd0;
    in.at += 4;
    const long size = in.fixed(4);
    long tick = 0, status = 0;
    for (const std::size_t end = in.at + size; in.at < end;) {
        tick += in.variable();
        // An event may leave out its status byte, and then the previous one still holds.
        if (in.peek() & 0x80)
            status = in.fixed(1);
        const long kind = status & 0xf0;
        // For a meta event this test also consumes the type byte, so one that isn't a tempo falls
        // to the next branch with its length up next.
        if (status == meta && in.fixed(1) == setTempo)
            tempos[tick] = in.fixed(in.variable());
        else if (kind == system)
            in.at += in.variable();
        else
            in.at += kind == programChange || kind == channelPressure ? 1 : 2;
    }
    return tick;
}

} // namespace

double midiSeconds(const std::string& file) {
    constexpr std::size_t trackCountOffset = 10;
    constexpr long defaultTempo = 500'000;
    Reader in{file, trackCountOffset};
    const long tracks = in.fixed(2);
    const long ticksPerBeat = in.fixed(2);
    std::map<long, long> tempos{{0, defaultTempo}};
    long end = 0;
    for (long track = 0; track < tracks; ++track)
        end = std::max(end, readTrack(in, tempos));

    // abc2midi closes a track a few ticks after its last bar.
    const long sixteenth = ticksPerBeat / 4;
    // With 480 ticks a beat a sixteenth is 120, so an end at 3845 becomes 3840.
    end -= end % sixteenth;

    double microseconds = 0;
    // Goes from the last tempo back: at 480 ticks a beat, with 500000 from tick 0, 250000 from 960
    // and the end at 1920, it adds 0.5 s and then 1 s. A tempo set after the end adds nothing.
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        const long start = std::min(tempo->first, end);
        microseconds += double(end - start) / ticksPerBeat * tempo->second;
        end = start;
    }
    return microseconds / 1e6;
}

} // namespace baker
