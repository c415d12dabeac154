#pragma once

// What the player can change on the options screen. Every run starts from these values.

namespace pelor {

inline bool sound_on = true;
inline bool music_on = true;
inline int sound_volume = 200;
inline int music_volume = 120;

}  // namespace pelor
