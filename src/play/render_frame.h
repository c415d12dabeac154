#pragma once

namespace pelor {

/// Draws the game as it stands into `back_buffer` and copies that to the screen.
void render_frame();

}  // namespace pelor
