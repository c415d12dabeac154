#pragma once

#include "image.h"

namespace pelor::art {

/// The ship blasts its way through a boulder field above a planet, under the game's name.
Image title_scene();

/// A ringed giant and its moons on either side of a dark lane for the text.
Image credits_scene();

/// The brushed-metal panel behind the menus.
Image menu_panel();

}  // namespace pelor::art
