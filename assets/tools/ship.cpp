/*
 * Describes the ship as a distance function and a surface function for the renderer. Both fold a
 * place onto the right half and then measure hull, canopy and machinery. The smallest distance
 * shapes the body, and comparing the same distances tells the surface function which material was
 * hit, so a new part has to fit into both.
 */
#include "ship.h"

#include <array>
#include <span>

// Each part gives the distance from a place to itself. Only the right half of the ship is built.

namespace pelor::art {
namespace {

double ellipsoid(Vec3 place, Vec3 centre, Vec3 radii) {
    // Exact for a sphere: with radii of 2 and a place 3 away, 1.5 * 0.5 / 0.75 = 1. For other
    // shapes it is an estimate.
    const Vec3 scaled = (place - centre) / radii;
    return length(scaled) * (length(scaled) - 1) / length(scaled / radii);
}

/// A flat-ended tube that points ahead and may taper.
double tube(Vec3 place, Vec3 front, double tube_length, double front_radius, double back_radius) {
    const Vec3 offset = place - front;
    const double radius = mix(front_radius, back_radius, clamp01(offset.y / tube_length));
    // A tapering wall is nearer than the straight gap to it, so 0.9 keeps the result from being
    // too large.
    const double wall = 0.9 * (length({offset.x, 0, offset.z}) - radius);
    return std::max({wall, -offset.y, offset.y - tube_length});
}

/// A plate with sharpened edges. Its corners go clockwise round a convex outline.
double blade(Vec3 place, std::span<const Vec3> corners, double thickness) {
    double outside = -100;
    Vec3 from = corners.back();
    for (const Vec3& to : corners) {
        // The normal points outwards only if the corners go clockwise. Starting from the last
        // corner closes the outline.
        outside = std::max(outside, dot(place - from, unit({to.y - from.y, from.x - to.x, 0})));
        from = to;
    }
    const double height = std::abs(place.z);
    // Half the thickness grows from 0.15 at the edge by 0.42 for each unit inwards, up to
    // thickness / 2: a wing 2.4 thick is full 2.5 units in.
    return std::max({outside, 0.9 * (height - 0.15 + 0.42 * outside), height - thickness / 2});
}

double blend(double a, double b, double fillet) {
    // Distances that differ by the fillet or more keep the plain minimum. Where both are 1 and the
    // fillet is 1.2, the result is 1 - 1.44 / 4.8 = 0.7, which fills the corner.
    const double overlap = std::max(fillet - std::abs(a - b), 0.0);
    return std::min(a, b) - overlap * overlap / (4 * fillet);
}

double hull(Vec3 place) {
    constexpr auto wing = std::to_array<Vec3>({{0, -7}, {27.5, 8}, {27.5, 15}, {0, 13.5}});
    constexpr auto strake = std::to_array<Vec3>({{-3, -17}, {1.6, -17}, {11, 4}, {-3, 4}});
    constexpr auto fin = std::to_array<Vec3>({{0, 5}, {8.5, 14}, {8.5, 18}, {0, 15}});
    static const Rotation fin_cant = Rotation{}.turned({0, 1, 0}, -0.17);

    const double body = blend(ellipsoid(place, {0, -1, 0}, {4.2, 19, 3.6}),
                              ellipsoid(place, {0, 7, 0.4}, {5.6, 10, 4.2}), 1);
    const double wings = std::min(blade(place, wing, 2.4), blade(place, strake, 2));
    const double nacelle = tube(place, {10.5, -1, 0.4}, 15, 2.6, 3.1);
    const double pod = ellipsoid(place, {27.4, 10, 0}, {2.3, 9, 2.2});
    const double tail = blade(fin_cant.to_local(place - Vec3{10.5, 0, 1}), fin, 1);
    return std::min({blend(body, wings, 1.2), nacelle, pod, tail});
}

double canopy(Vec3 place) {
    return ellipsoid(place, {0, -5.5, 2.5}, {2.6, 6.2, 2.8});
}

double machinery(Vec3 place) {
    return std::min({
        tube(place, {0, 13, 0}, ship_nozzle.y - 13, 3.6, 4.7),
        tube(place, {10.5, 13, 0.4}, 3.8, 2.7, 2),
        ellipsoid(place, {10.5, -0.5, 0.4}, {2, 3.6, 2}),
        tube(place, {27.4, -5, 0}, 8, 0.7, 0.9),
    });
}

Vec3 on_right_half(Vec3 place) {
    return {std::abs(place.x), place.y, place.z};
}

Surface machinery_surface(Vec3 place) {
    const bool in_nozzle = place.y > ship_nozzle.y - 0.1;
    const double heat = in_nozzle ? ease(4.4, 1.5, length({place.x, 0, place.z})) : 0;
    const double ribs = 0.85 + 0.15 * std::sin(place.y * 4);
    return {rgb(0x707C94) * ribs, 0.5, gradient({0x000000, 0xF47010, 0xFFFCE0}, heat)};
}

Colour paint_at(const Image& livery, Vec3 place) {
    const Vec3 spot = livery.centre() + place * (1.0 * livery.width() / ship_size.width);
    return livery
        .at(std::clamp(static_cast<int>(spot.x), 0, livery.width() - 1),
            std::clamp(static_cast<int>(spot.y), 0, livery.height() - 1))
        .colour;
}

}  // namespace

Solid ship() {
    const auto distance = [](Vec3 anywhere) {
        const Vec3 place = on_right_half(anywhere);
        return std::min({hull(place), canopy(place), machinery(place)});
    };
    const auto surface = [livery = zoomed_drawing("livery")](Vec3 anywhere) {
        const Vec3 place = on_right_half(anywhere);
        // A hit lies almost on one part, so the part with the smaller distance is the one seen.
        if (canopy(place) < hull(place)) {
            return Surface{rgb(0x1C78C0), 1.3, rgb(0x082848)};
        }
        if (machinery(place) < hull(place)) {
            return machinery_surface(place);
        }
        // The unfolded place lets the livery differ between left and right.
        return Surface{paint_at(livery, anywhere), 0.35};
    };
    // The pods reach nearly 34 units from the origin. A part beyond 35 would be cut off.
    return {35, distance, surface};
}

}  // namespace pelor::art
