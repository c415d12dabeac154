#pragma once

#include <cstdint>

#include "vector.h"

namespace pelor::art {

/// Random numbers that are the same on every machine for the same seed.
class Dice {
public:
    explicit Dice(std::uint32_t seed);

    double between(double low, double high);
    Vec3 direction();

private:
    std::uint32_t state_;
};

/// Smooth hills and hollows about one unit across, between about -1 and 1.
double noise(Vec3 place);

/// Noise with ever finer and fainter detail added.
double fractal_noise(Vec3 place, int octaves);

}  // namespace pelor::art
