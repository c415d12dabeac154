#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace pelor::art {

inline constexpr double full_turn = 2 * std::numbers::pi;

/// A place or a direction: x to the right, y down and z towards the viewer.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// Red, green and blue, from 0 to 1.
using Colour = Vec3;

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator*(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vec3 operator/(Vec3 a, Vec3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}
constexpr Vec3 operator*(Vec3 a, double factor) {
    return {a.x * factor, a.y * factor, a.z * factor};
}
constexpr Vec3 operator/(Vec3 a, double divisor) {
    return a * (1 / divisor);
}
constexpr Vec3& operator+=(Vec3& a, Vec3 b) {
    return a = a + b;
}
constexpr double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3 a) {
    return std::sqrt(dot(a, a));
}
inline Vec3 unit(Vec3 a) {
    return a / length(a);
}

/// A colour from its usual hexadecimal form, 0xRRGGBB.
constexpr Colour rgb(int code) {
    return Colour{1.0 * (code >> 16), 1.0 * (code >> 8 & 255), 1.0 * (code & 255)} / 255;
}

constexpr double clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

template <typename Value>
constexpr Value mix(Value from, Value to, double share) {
    return from * (1 - share) + to * share;
}

/// Eases from 0 to 1 as `value` goes from `from` to `to`.
constexpr double ease(double from, double to, double value) {
    const double share = clamp01((value - from) / (to - from));
    return share * share * (3 - 2 * share);
}

/// A bell curve that is 1 at distance 0 and about a third at `width`.
inline double bell(double distance, double width) {
    return std::exp(-distance * distance / (width * width));
}

/// The colour at `place`, from 0 to 1, along evenly spaced stops.
inline Colour gradient(std::initializer_list<int> stops, double place) {
    const int last = static_cast<int>(stops.size()) - 1;
    const double scaled = clamp01(place) * last;
    const int stop = std::min(static_cast<int>(scaled), last - 1);
    return mix(rgb(stops.begin()[stop]), rgb(stops.begin()[stop + 1]), scaled - stop);
}

/// Where a thing's own three axes point.
struct Rotation {
    Vec3 x_axis{1, 0, 0};
    Vec3 y_axis{0, 1, 0};
    Vec3 z_axis{0, 0, 1};

    /// This rotation followed by a part of a full turn about `axis`.
    [[nodiscard]] Rotation turned(Vec3 axis, double turns) const {
        const Vec3 pivot = unit(axis);
        const double angle = turns * full_turn;
        const auto turn = [&](Vec3 v) {
            return mix(pivot * dot(pivot, v), v, std::cos(angle)) +
                   cross(pivot, v) * std::sin(angle);
        };
        return {turn(x_axis), turn(y_axis), turn(z_axis)};
    }

    /// A vector of the picture, as the rotated thing sees it.
    [[nodiscard]] Vec3 to_local(Vec3 v) const {
        return {dot(v, x_axis), dot(v, y_axis), dot(v, z_axis)};
    }

    /// A vector of the rotated thing, as the picture sees it.
    [[nodiscard]] Vec3 to_picture(Vec3 v) const {
        return x_axis * v.x + y_axis * v.y + z_axis * v.z;
    }
};

}  // namespace pelor::art
