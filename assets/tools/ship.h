#pragma once

#include "solid.h"

namespace pelor::art {

inline constexpr Size ship_size{60, 40};
inline constexpr Vec3 ship_nose{0, -20, 0};
inline constexpr Vec3 ship_nozzle{0, 19.5, 0};

/// The ship, nose up and seen from above, painted with pictures/livery.svg.
Solid ship();

}  // namespace pelor::art
