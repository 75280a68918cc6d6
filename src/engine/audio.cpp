/*
 * Keeps a list of playing sounds whose remaining frames are counted here, while the mixer only
 * receives orders. A name is looked up in the index for its length and file. Every sound that ends
 * leaves through stopIf, so the list and the mixer stay in step.
 */
#include "engine/audio.h"

#include "engine/runtime.h"

#include <algorithm>

namespace engine {

// The mixer must outlive this object, whose destructor still stops voices through it.
Audio::Audio(Mixer& mixer) : mixer(mixer) {
    if (auto baked = IniFile::load(dataPath("sounds\\index.ini")))
        index = std::move(*baked);
    else
        log("Audio: File 'sounds\\index.ini' is missing");
}

template <typename Condition>
void Audio::stopIf(Condition condition) {
    // The mixer is told first, because erasing the entries loses their voice numbers.
    for (const Playing& sound : playing)
        if (condition(sound))
            mixer.stop(sound.voice);
    std::erase_if(playing, condition);
}

bool Audio::exists(std::string_view name) const {
    return index.hasSection(name);
}

double Audio::length(std::string_view name) const {
    return index.number(name, "seconds");
}

void Audio::play(std::string_view name, bool loop, int priority) {
    if (!exists(name)) {
        noteMissing(name);
        return;
    }
    if (playing.size() == MaxVoices) {
        // A loop is the room's music or an engine's hum, which would never come back.
        const auto weakest = std::ranges::min_element(
            playing, {}, [](const Playing& sound) { return std::pair(sound.priority, sound.loop); });
        // At equal priority one-shots give way before loops, and the first found, the oldest, goes
        // first. A new sound of the same priority does take the place.
        if (weakest->priority > priority)
            return;
        // The voice is copied because erasing moves the elements that `weakest` points to.
        stopIf([voice = weakest->voice](const Playing& sound) { return sound.voice == voice; });
    }
    playing.push_back({++lastVoice, std::string(name), seconds(length(name)), priority, loop});
    // Without a file the sound stays silent but still counts as playing for its length.
    if (const auto file = systemPath(dataPath(index.text(name, "file"))))
        mixer.play(lastVoice, *file, loop);
}

bool Audio::isPlaying(std::string_view name) const {
    return std::ranges::find(playing, name, &Playing::name) != playing.end();
}

void Audio::stop(std::string_view name) {
    stopIf([name](const Playing& sound) { return sound.name == name; });
}

void Audio::stopAll() {
    stopIf([](const Playing&) { return true; });
}

void Audio::advance() {
    // Paused sounds keep their remaining time. Loops count down too, but the check below spares
    // them.
    for (Playing& sound : playing)
        if (!sound.paused)
            --sound.framesLeft;
    stopIf([](const Playing& sound) { return !sound.loop && sound.framesLeft <= 0; });
}

void Audio::setPaused(bool paused) {
    for (Playing& sound : playing) {
        sound.paused = paused;
        mixer.setPaused(sound.voice, paused);
    }
}

} // namespace engine
