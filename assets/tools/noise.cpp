/*
 * Supplies randomness that can be repeated. Dice steps a counter and scrambles it, while noise
 * scrambles the corners of a grid cell into slopes and blends them, so a place gives the same
 * value on every call.
 */
#include "noise.h"

namespace pelor::art {
namespace {

std::uint32_t scramble(std::uint32_t bits) {
    for (int round = 0; round < 2; ++round) {
        bits = (bits ^ bits >> 15) * 0x6D2B79F5U;
    }
    return bits ^ bits >> 15;
}

/// The slope that the noise has at a corner of the unit grid.
Vec3 slope_at(Vec3 corner) {
    const auto bits_of = [](double whole) {
        // Goes through int because a negative double cannot be converted straight to an unsigned
        // type.
        return static_cast<std::uint32_t>(static_cast<int>(whole));
    };
    const std::uint32_t bits =
        scramble(bits_of(corner.x) * 73856093U + bits_of(corner.y) * 19349663U +
                 bits_of(corner.z) * 83492791U);
    return rgb(static_cast<int>(bits >> 8)) * 2 - Vec3{1, 1, 1};
}

}  // namespace

Dice::Dice(std::uint32_t seed) : state_(scramble(seed)) {}

double Dice::between(double low, double high) {
    state_ += 0x9E3779B9U;
    // Dividing by 2 to the power 32 keeps the fraction below 1.
    return mix(low, high, scramble(state_) / 4294967296.0);
}

Vec3 Dice::direction() {
    // An even spread of heights gives an even spread over the sphere, without crowding at the
    // poles.
    const double z = between(-1, 1);
    const double angle = between(0, full_turn);
    const double radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

double noise(Vec3 place) {
    const Vec3 cell{std::floor(place.x), std::floor(place.y), std::floor(place.z)};
    const Vec3 inside = place - cell;
    // A corner adds nothing at its own place, so the noise is zero at every grid point.
    const auto corner = [&](Vec3 step) { return dot(slope_at(cell + step), inside - step); };
    const auto edge = [&](double y, double z) {
        return mix(corner({0, y, z}), corner({1, y, z}), ease(0, 1, inside.x));
    };
    const auto face = [&](double z) { return mix(edge(0, z), edge(1, z), ease(0, 1, inside.y)); };
    return 1.6 * mix(face(0), face(1), ease(0, 1, inside.z));
}

double fractal_noise(Vec3 place, int octaves) {
    double sum = 0;
    double weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * noise(place);
        weight *= 0.55;
        // The shift and the uneven factor keep the grids of the octaves from lining up.
        place = place * 2.03 + Vec3{5.2, 1.3, 7.1};
    }
    return sum;
}

}  // namespace pelor::art
