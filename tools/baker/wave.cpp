/*
 * Holds sound as interleaved floats, measures and edits it, and turns it into raw floats or a WAV
 * file. Times in seconds pass through samplesIn, and cuts are made in whole frames, because a cut
 * inside a frame would swap the channels of all that follows.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace baker {

// 20 decibels are a factor of 10 on amplitude, and -50 are about 0.003.
double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

// Bytes at the end that don't fill a whole float are dropped.
Wave::Wave(int channels, const std::string& raw) : channels(channels), samples(raw.size() / sizeof(float)) {
    if (!samples.empty())
        std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
}

std::size_t Wave::samplesIn(double length) const {
    // Rounding comes before the multiplication, so the result is a multiple of the channel count.
    return std::lround(length * rate) * channels;
}

float Wave::peak() const {
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

double Wave::loudness(double window) const {
    const std::size_t span = samplesIn(window);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The sum slides along: each sample's square enters here and leaves again span samples
        // later. The window must be at least one frame long, as span is also the divisor below.
        energy += samples[i] * samples[i];
        if (i >= span)
            energy -= samples[i - span] * samples[i - span];
        most = std::max(most, energy);
    }
    return std::sqrt(most / span);
}

void Wave::amplify(double factor) {
    for (float& sample : samples)
        sample *= factor;
}

void Wave::mixIn(const Wave& other) {
    samples.resize(std::max(samples.size(), other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[i] += other.samples[i];
}

void Wave::trimSilence() {
    const auto isAudible = [floor = peak() * fromDecibels(-50)](float sample) { return std::abs(sample) > floor; };
    const auto silenceBefore = std::find_if(samples.begin(), samples.end(), isAudible) - samples.begin();
    // Dividing and multiplying again rounds down to whole frames: 5 quiet samples in stereo remove
    // 4. A wholly silent wave ends up empty, since nothing is above a floor of 0.
    samples.erase(samples.begin(), samples.begin() + silenceBefore / channels * channels);
    const auto silenceAfter = std::find_if(samples.rbegin(), samples.rend(), isAudible) - samples.rbegin();
    samples.resize(samples.size() - silenceAfter / channels * channels);
}

void Wave::foldInto(double length) {
    const std::size_t size = samplesIn(length);
    // A long tail wraps more than once: with a size of 4, sample 9 is added to sample 1.
    for (std::size_t i = size; i < samples.size(); ++i)
        samples[i % size] += samples[i];
    samples.resize(size);
}

std::string Wave::raw() const {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

std::string Wave::wav() const {
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> 8 * i);
    };
    // headerRest is what follows the first size field, up to the samples: 4 for WAVE, 8 + 16 for
    // the format chunk and 8 for the head of the data chunk.
    constexpr int sampleSize = 2, headerRest = 36, formatSize = 16, pcm = 1;
    const std::uint32_t dataSize = samples.size() * sampleSize;
    bytes += "RIFF";
    put(headerRest + dataSize, 4);
    bytes += "WAVEfmt ";
    put(formatSize, 4);
    put(pcm, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * sampleSize, 4);
    put(channels * sampleSize, 2);
    put(8 * sampleSize, 2);
    bytes += "data";
    put(dataSize, 4);
    for (float sample : samples)
        put(std::lrint(std::clamp(sample, -1.f, 1.f) * INT16_MAX), sampleSize);
    return bytes;
}

} // namespace baker
