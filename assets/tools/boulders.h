#pragma once

#include "solid.h"

namespace pelor::art {

enum BoulderKind { sandstone, ironstone, granite, olivine, ice };

/// Carved on first use.
const Solid& boulder(int kind);

/// The sprite of a boulder that has made a part of a full turn.
Image tumbled_boulder(int kind, double turns);

}  // namespace pelor::art
