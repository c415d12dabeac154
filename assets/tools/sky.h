#pragma once

#include "solid.h"

namespace pelor::art {

/// How much shows at a place in the picture, from 0 to 1.
using Mask = std::function<double(Vec3 place)>;

/// Opaque black space with clouds of glowing gas where `density` puts them.
Shader nebula(double seed, const Mask& density);

void scatter_stars(Image& sky, unsigned seed, int count, const Mask& brightness);

/// A bright star with a halo and four rays.
Shader flare(Vec3 centre, double radius, Colour colour);

struct Planet {
    Vec3 centre;
    double radius;
    Rotation rotation;
    Vec3 to_sun;
    Colour air;
    /// The colour of the ground at a point on the unit sphere, whose poles lie on the y axis.
    Colour (*ground)(Vec3);
};

Colour ocean_world(Vec3 spot);
Colour gas_giant(Vec3 spot);

Shader globe(const Planet& planet);

/// Rings round a planet's equator. Paint them after its globe.
Shader rings(const Planet& planet);

}  // namespace pelor::art
