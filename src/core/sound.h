#pragma once

#include "engine/audio.h"

namespace tobrik {

/// For stopping, pausing and asking. Playing goes through the functions below, which mind the player's switches.
using engine::audio;

inline constexpr std::string_view ClickSound = "snd_Click";
inline constexpr std::string_view RefuseSound = "snd_Refuse";
inline constexpr std::string_view MainTheme = "snd_MainTheme";

void PlaySound(std::string_view sound, bool loop = false, int priority = 0);
void PlayMusic(std::string_view sound, bool loop = false, int priority = 0);
/// Plays one of the sound's variants at random, or the sound itself if it has none.
void ChooseSound(std::string_view sound, bool loop = false);

} // namespace tobrik
