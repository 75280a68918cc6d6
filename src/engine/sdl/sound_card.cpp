/*
 * Plays voices on SDL_mixer's channels. Small files are read at once and kept for reuse; large
 * ones are read on another thread, and `update` starts them when they are ready, so it must be
 * called regularly. Only the reading happens on that thread: the channels are changed by the
 * caller's. Without an audio device `state` stays null and the calls do nothing.
 */
#include "engine/sdl/sound_card.h"

#include "engine/runtime.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <future>

namespace engine::sdl {
namespace {

constexpr int SampleRate = 44'100;
constexpr int Stereo = 2;
// One buffer lasts about 23 ms (1024 / 44,100); a larger one would delay sounds more.
constexpr int BufferSamples = 1024;
/// A file of more bytes than this counts as a tune.
constexpr std::uintmax_t LargestEffect = 512 * 1024;

using Sound = std::shared_ptr<Mix_Chunk>;

Sound readSound(const std::string& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    return chunk ? Sound(chunk, Mix_FreeChunk) : nullptr;
}

bool isTune(const std::string& file) {
    std::error_code error;
    // On failure the size comes back as the largest possible number, hence the look at `error`. A
    // missing file thus counts as an effect.
    return std::filesystem::file_size(file, error) > LargestEffect && !error;
}

/// One of SDL's mixing channels, and the voice that has it.
struct Channel {
    std::optional<Mixer::Voice> voice;
    std::string file;
    bool loop = false;
    bool paused = false;
    // Valid from `play` until `update` collects the result, even if the voice is stopped
    // meanwhile.
    std::future<Sound> reading;
    Sound sound;
};

} // namespace

struct SoundCard::State {
    /// The number of the voice's channel.
    std::optional<int> find(Voice voice) const {
        const auto channel = std::ranges::find(channels, voice, &Channel::voice);
        return channel == channels.end() ? std::nullopt : std::optional(int(channel - channels.begin()));
    }

    void start(int number, Sound sound) {
        Channel& channel = channels[number];
        // Held by the channel so that the samples outlive the playing.
        channel.sound = std::move(sound);
        if (!channel.sound)
            return log(fmt::format("The sound {} is missing or broken", channel.file));
        Mix_PlayChannel(number, channel.sound.get(), channel.loop ? -1 : 0);
        // The voice may have been paused while its tune was still being read.
        if (channel.paused)
            Mix_Pause(number);
    }

    /// A tune that is stopped while being read keeps its channel until the reading ends, hence the spare ones.
    std::array<Channel, 2 * Audio::MaxVoices> channels;
    // A failed read is kept as null, so the file isn't tried again, though each play logs it.
    std::map<std::string, Sound> effects;
};

SoundCard::SoundCard() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    state = std::make_unique<State>();
    Mix_AllocateChannels(int(state->channels.size()));
}

SoundCard::~SoundCard() {
    if (!state)
        return;
    // Must come before the mixer closes: it waits for tunes still being read and frees the sounds,
    // and both use the mixer.
    state.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCard::play(Voice voice, const std::string& file, bool loop) {
    if (!state)
        return;
    // A channel is free only when it has no voice and no reading under way. A sound that ends by
    // itself keeps its voice until `stop` is called. With no free channel the new sound is
    // dropped.
    const auto channel =
        std::ranges::find_if(state->channels, [](const Channel& each) { return !each.voice && !each.reading.valid(); });
    if (channel == state->channels.end())
        return;
    *channel = {voice, file, loop, false, {}, {}};

    if (!state->effects.contains(file)) {
        if (isTune(file)) {
            channel->reading = std::async(std::launch::async, readSound, file);
            return;
        }
        state->effects[file] = readSound(file);
    }
    state->start(int(channel - state->channels.begin()), state->effects[file]);
}

void SoundCard::stop(Voice voice) {
    if (const std::optional<int> number = state ? state->find(voice) : std::nullopt) {
        // Halted first, as releasing a tune's sound frees its samples. A reading under way is left
        // to `update`, which discards the result because the voice is gone.
        Mix_HaltChannel(*number);
        state->channels[*number].voice.reset();
        state->channels[*number].sound.reset();
    }
}

void SoundCard::setPaused(Voice voice, bool paused) {
    if (const std::optional<int> number = state ? state->find(voice) : std::nullopt) {
        state->channels[*number].paused = paused;
        (paused ? Mix_Pause : Mix_Resume)(*number);
    }
}

void SoundCard::update() {
    for (int number = 0; state && number < int(state->channels.size()); ++number) {
        Channel& channel = state->channels[number];
        // A wait of zero only asks whether the reading is done, so the frame is never held up.
        if (!channel.reading.valid() || channel.reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            continue;
        // Taking the result also makes the reading invalid, which frees the channel of a stopped
        // tune.
        Sound sound = channel.reading.get();
        if (channel.voice)
            state->start(number, std::move(sound));
    }
}

} // namespace engine::sdl
