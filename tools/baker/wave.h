#pragma once

#include <string>
#include <vector>

namespace baker {

/// Sound in memory: interleaved samples, where 1 is full scale. A frame is one sample for each channel.
class Wave {
public:
    static constexpr int rate = 44100;

    /// From raw 32-bit floats, as the synthesisers write them.
    explicit Wave(int channels, const std::string& raw = "");

    double seconds() const { return double(samples.size()) / channels / rate; }
    float peak() const;
    /// The root mean square of the loudest stretch of that length.
    double loudness(double window) const;

    void amplify(double factor);
    void mixIn(const Wave& other);
    /// Cuts off both ends as far as they are too quiet to hear.
    void trimSilence();
    /// Sets the length, and adds what sounded after it to the start.
    void foldInto(double length);

    std::string raw() const;
    /// The bytes of a 16-bit WAV file.
    std::string wav() const;

private:
    std::size_t samplesIn(double length) const;

    int channels;
    std::vector<float> samples;
};

/// The factor on amplitude for a change in decibels.
double fromDecibels(double decibels);

} // namespace baker
