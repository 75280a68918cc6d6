/*
 * Requests to play pass through here to the engine's audio, and only while the matching switch in
 * the user data is on. ChooseSound first turns a name into one of its takes and then goes through
 * PlaySound, so it obeys the sound switch too. The switches are read at each call, so turning one
 * off doesn't stop what is already playing.
 */
#include "core/sound.h"

#include "core/user_data.h"

namespace tobrik {

namespace {

/// A sound that comes in several takes, each named by the stem and its number.
struct Variants {
    std::string_view sound;
    std::string_view stem;
    int first;
    int last;
};

constexpr Variants VariedSounds[] = {
    {"snd_Eat", "snd_Eat_", 1, 3},
    {"snd_Drink", "snd_Drink_", 1, 3},
    {"snd_PunchBag", "snd_PunchBag_", 1, 3},
    {"snd_HitEnemy", "snd_HitEnemy_", 1, 3},
    {"snd_GlassSmash", "snd_GlassSmash_", 1, 3},
    {"snd_Run", "snd_Run_", 1, 4},
    {"snd_Burp", "snd_mini_burp", 0, 5},
};

// Both ends of the range can come up: "snd_Burp" gives "snd_mini_burp0" to "snd_mini_burp5".
std::string variantOf(std::string_view sound) {
    for (const Variants& variants : VariedSounds)
        if (variants.sound == sound)
            return std::string(variants.stem) + std::to_string(randomInt(variants.first, variants.last));
    return std::string(sound);
}

} // namespace

void PlaySound(std::string_view sound, bool loop, int priority) {
    if (userData->soundEnabled)
        audio().play(sound, loop, priority);
}

void PlayMusic(std::string_view sound, bool loop, int priority) {
    if (userData->musicEnabled)
        audio().play(sound, loop, priority);
}

void ChooseSound(std::string_view sound, bool loop) {
    PlaySound(variantOf(sound), loop);
}

} // namespace tobrik
