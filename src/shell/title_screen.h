#pragma once

namespace pelor {

/// The graphics must be loaded first.
void create_title_buttons();

/// Shows the title and all that lies behind it, until the player wants to leave the game.
void title_screen();

}  // namespace pelor
