/*
 * Passes tunes and samples to the library with the game's settings.
 */
#include "shell/audio.h"

#include "common/settings.h"
#include "shell/catalogue.h"

namespace pelor {

void start_music() {
    if (music_on) {
        play_midi(menu_music(), TRUE);
    }
}

void play_sound(const SAMPLE* sample) {
    // Pan runs from 0 (left) to 255 (right), so this is about the middle.
    constexpr int pan = 125;
    play_sample(sample, sound_volume, pan, natural_pitch, FALSE);
}

}  // namespace pelor
