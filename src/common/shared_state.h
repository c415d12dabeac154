#pragma once

#include <allegro.h>

#include <array>
#include <atomic>
#include <cstdint>

namespace pelor {

// The loaded datafiles. Their objects are reached through shell/catalogue.h.
inline DATAFILE* game_data = nullptr;
inline DATAFILE* gui_data = nullptr;
inline DATAFILE* sound_data = nullptr;

/// Where moving pictures are composed before they are copied to the screen.
inline BITMAP* back_buffer = nullptr;

/// Ticks that are due and have not run yet. The timer thread adds, the play loop takes away.
inline std::atomic<std::int32_t> tick_count = 0;

/// Scratch space for a caption, a table cell or the name being typed.
inline std::array<char, 256> text_buf{};

}  // namespace pelor
