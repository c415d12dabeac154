#pragma once

#include <allegro.h>

namespace pelor {

/// The `play_sample` frequency that leaves a sample at the pitch it was recorded at.
inline constexpr int natural_pitch = 1000;

/// Plays the looping tune from its beginning, unless the music is switched off.
void start_music();

/// Plays a menu sound at `sound_volume`. Whether `sound_on` matters is for the caller to say.
void play_sound(const SAMPLE* sample);

}  // namespace pelor
