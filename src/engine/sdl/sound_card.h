#pragma once

#include "engine/audio.h"

#include <memory>

namespace engine::sdl {

/// Plays through the sound card, or not at all if there is none. Effects stay in memory once played. A tune is read on
/// another thread, so that no frame waits for it, and is freed when it stops.
class SoundCard : public Mixer {
public:
    SoundCard();
    ~SoundCard() override;

    void play(Voice voice, const std::string& file, bool loop) override;
    void stop(Voice voice) override;
    void setPaused(Voice voice, bool paused) override;

    /// Starts the tunes that have been read since the last call. Call it once a frame.
    void update();

private:
    struct State;
    std::unique_ptr<State> state; ///< Null if there is no sound card.
};

} // namespace engine::sdl
