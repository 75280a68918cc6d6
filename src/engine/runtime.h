#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <string_view>

// What any code may ask of the running engine about the device and the frame.
namespace engine {

enum class DeviceKind { Desktop, Android, IOS };

DeviceKind device();

/// The display of a phone or the window of a desktop, in pixels.
Vec2 displaySize();

int frameRate();

/// A duration as a number of frames, not rounded.
inline double seconds(double duration) {
    return duration * frameRate();
}

/// The real duration of the last frame in seconds, capped so that a stall is not one great leap.
double frameTime();

/// How many frames have begun since the engine started.
std::int64_t frameNumber();

/// The time that those frames stand for: a clock for idle animations.
inline double millisecondsRun() {
    return 1000.0 * static_cast<double>(frameNumber()) / frameRate();
}

/// Writes a line to the debug console.
void log(std::string_view line);

/// Remembers that a picture, sound, animation, file or text was asked for and not found.
void noteMissing(std::string_view name);

} // namespace engine
