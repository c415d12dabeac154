#pragma once

#include <allegro.h>

#include <array>

namespace pelor {

/// The one animation that every exploding boulder shows.
inline std::array<RLE_SPRITE*, 64> explosion_frames{};

/// Films a burst of particles. Takes 128 random numbers and needs a colour depth of 8.
void build_explosion_frames();

void destroy_explosion_frames();

}  // namespace pelor
