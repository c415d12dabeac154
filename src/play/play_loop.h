#pragma once

namespace pelor {

/// The timer's callback. It runs on the library's thread and only counts.
void tick_handler();

/// Plays one game, until health runs out or the player quits.
void play_game();

}  // namespace pelor
