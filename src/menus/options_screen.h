#pragma once

namespace pelor {

/// Lets the player change the settings. Leaves the palette black and the music stopped.
void options_screen();

}  // namespace pelor
