#pragma once

#include <cstdint>

namespace pelor {

/// The game never reseeds, so the same play always meets the same boulders.
inline std::uint64_t random_state = 1;

/// The next number of the sequence, from 0 to 2147483647.
inline int rand() {
    random_state = random_state * 6364136223846793005U + 1;
    return static_cast<int>((random_state >> 21) & 0x7FFFFFFF);
}

}  // namespace pelor
