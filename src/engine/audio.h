#pragma once

#include "engine/ini.h"

#include <cstdint>

namespace engine {

/// Makes the noise. It is told what to do and never asked, so the game behaves the same with no sound card.
class Mixer {
public:
    using Voice = std::uint64_t;

    virtual ~Mixer() = default;
    /// Starts a sound file. The voice names this one playing of it; `stop` is called for it when its time is up.
    virtual void play(Voice voice, const std::string& file, bool loop) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setPaused(Voice voice, bool paused) = 0;
};

class SilentMixer : public Mixer {
public:
    void play(Voice, const std::string&, bool) override {}
    void stop(Voice) override {}
    void setPaused(Voice, bool) override {}
};

/// Plays sounds by name, several at once. Whether one is playing follows its length on the game's clock.
class Audio {
public:
    static constexpr std::size_t MaxVoices = 32;

    explicit Audio(Mixer& mixer);
    ~Audio() { stopAll(); }

    bool exists(std::string_view name) const;
    /// In seconds; 0 for a sound that doesn't exist.
    double length(std::string_view name) const;

    /// When every voice is busy, the oldest of the lowest priority makes way, unless it outranks the new sound.
    void play(std::string_view name, bool loop = false, int priority = 0);
    /// A paused sound still counts as playing.
    bool isPlaying(std::string_view name) const;
    void stop(std::string_view name);
    void stopAll();
    /// Holds what is playing now; sounds started afterwards play.
    void pauseAll() { setPaused(true); }
    void resumeAll() { setPaused(false); }

    /// Moves the game's clock on by one frame.
    void advance();

private:
    struct Playing {
        Mixer::Voice voice;
        std::string name;
        double framesLeft;
        int priority;
        bool loop;
        bool paused = false;
    };

    template <typename Condition>
    void stopIf(Condition condition);
    void setPaused(bool paused);

    Mixer& mixer;
    IniFile index;
    std::vector<Playing> playing;
    Mixer::Voice lastVoice = 0;
};

Audio& audio();

} // namespace engine
