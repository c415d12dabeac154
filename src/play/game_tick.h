#pragma once

namespace pelor {

/// Advances the game by a hundredth of a second, with the controls as they were last polled.
void game_tick();

}  // namespace pelor
