#pragma once

#include "image.h"

namespace pelor::art {

struct Surface {
    Colour colour;
    double gloss = 0;
    Colour glow{};
};

/// A body around the origin, measured in the pixels of its sprite.
struct Solid {
    double radius;  ///< Nothing of it lies further out.
    /// How far a place is from the body, or less; negative inside.
    std::function<double(Vec3)> distance;
    std::function<Surface(Vec3)> surface;
};

struct Lamp {
    Vec3 direction;  ///< Towards the lamp.
    Colour colour;
};

struct Lighting {
    Lamp key;  ///< The one that casts shadows.
    Lamp rim;
    Colour ambient;
};

struct View {
    Size size;
    double zoom;
    Rotation rotation;
    Lighting lighting;
};

/// Sunlight from the upper left and a little starlight from behind, as in play.
inline constexpr Lighting daylight{
    .key = {{-0.6, -0.58, 0.55}, {1.55, 1.5, 1.4}},
    .rim = {{0.75, 0.6, -0.1}, {0.1, 0.13, 0.2}},
    .ambient = {0.06, 0.065, 0.08},
};

/// Ray-marches a solid, seen from far away, into the middle of a picture.
Image render(const Solid& solid, const View& view);

}  // namespace pelor::art
