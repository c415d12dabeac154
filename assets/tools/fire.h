#pragma once

#include "image.h"

namespace pelor::art {

/// The ship's exhaust. Its flicker repeats as `phase` goes from 0 to 1.
Image exhaust_flame(double phase);

/// A jet of fire that narrows from `source` to `tip`.
Shader fire_jet(Vec3 source, Vec3 tip, double radius);

/// A shot in flight, brightest at its head.
Shader bolt(Vec3 head, Vec3 tail, double radius);

Shader fireball(Vec3 centre, double radius);

}  // namespace pelor::art
