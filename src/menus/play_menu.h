#pragma once

namespace pelor {

/// The hub between the title and everything else. Returns with the music stopped.
void play_menu();

}  // namespace pelor
