/*
 * Makes most of the sky as shaders, which work out the pixel for a place when an image paints
 * them. Each shader copies its settings, so it can outlive the call that made it. Stars are the
 * exception: scatter_stars adds them straight to the image. Globe and rings both measure in planet
 * radii from the centre and share its axes and to_sun, which makes them fit together.
 */
#include "sky.h"

#include "noise.h"

namespace pelor::art {
namespace {

/// Where a place in the picture lies, measured in a planet's radius from its centre.
Vec3 offset_from(const Planet& planet, Vec3 place) {
    return (place - planet.centre) / planet.radius;
}

Pixel star_light(double distance, double radius, Colour colour) {
    return light(colour * bell(distance, radius));
}

}  // namespace

Shader nebula(double seed, const Mask& density) {
    return [=](Vec3 place) {
        const Vec3 spot = place / 190 + Vec3{0, 0, seed};
        // The two offsets make the swirl's x and y differ. Moving each place by the swirl before
        // sampling curls the clouds.
        const Vec3 swirl{fractal_noise(spot * 1.4 + Vec3{3, 9, 1}, 4),
                         fractal_noise(spot * 1.4 + Vec3{8, 2, 5}, 4)};
        const Vec3 stirred = spot + swirl * 0.22;
        const double gas = std::max(0.55 + 0.5 * fractal_noise(stirred * 1.3, 6), 0.0);
        const double dust = ease(-0.05, 0.6, fractal_noise(stirred * 2.1 + Vec3{0, 0, 9}, 5));
        const double glow = 0.06 + 0.68 * gas * density(place) * (1 - 0.75 * dust);

        const Colour blue = gradient({0x000004, 0x0A1C4C, 0x184496, 0x3C90D0, 0xB0E8FF}, glow);
        const Colour violet = gradient({0x020006, 0x28143C, 0x582C78, 0xA860A8, 0xF4C0C0}, glow);
        return opaque(mix(blue, violet, ease(-0.25, 0.45, noise(spot * 0.8) + 0.3 * swirl.x)));
    };
}

void scatter_stars(Image& sky, unsigned seed, int count, const Mask& brightness) {
    constexpr int reach = 2;
    Dice dice(seed);
    for (int star = 0; star < count; ++star) {
        // The margin keeps the block of 5 by 5 pixels inside the picture: at a width of 640, a
        // centre at 637.9 touches columns 635 to 639.
        const Vec3 centre{dice.between(reach, sky.width() - reach),
                          dice.between(reach, sky.height() - reach)};
        // The fifth power makes bright stars rare: a roll of 0.5 gives only 0.03.
        const double magnitude = std::pow(dice.between(0, 1), 5);
        const Colour tint = gradient({0x88B0FF, 0xD0E0FF, 0xFFFFFF, 0xFFDCB0}, dice.between(0, 1));
        const Colour colour = tint * (0.2 + magnitude) * brightness(centre);
        const Point middle{static_cast<int>(centre.x), static_cast<int>(centre.y)};
        for (int down = -reach; down <= reach; ++down) {
            for (int across = -reach; across <= reach; ++across) {
                Pixel& pixel = sky.at(middle.x + across, middle.y + down);
                pixel = pixel + star_light(std::hypot(across, down), 0.5 + 0.4 * magnitude, colour);
            }
        }
    }
}

Shader flare(Vec3 centre, double radius, Colour colour) {
    return [=](Vec3 place) {
        const Vec3 offset = place - centre;
        const double out = length(offset) / radius;
        const auto ray = [&](double along, double across) {
            // A ray is thin across and fades to about a third at 3 radii along. It runs both ways
            // from the centre, so two calls with swapped arguments make four rays.
            return bell(across, 0.5 + radius / 9) * std::exp(-std::abs(along) / radius / 3);
        };
        const double rays = ray(offset.x, offset.y) + ray(offset.y, offset.x);
        return star_light(out, 1, {1, 1, 1}) +
               light(colour * (0.8 * rays + 0.6 * std::exp(-out / 2.2)));
    };
}

Colour ocean_world(Vec3 spot) {
    const double altitude = fractal_noise(spot * 3.5 + Vec3{9, 2, 0}, 7) - 0.3;
    // An altitude below 0 is sea, palest at the shore and darkest from a third below.
    const Colour sea = gradient({0x10307C, 0x184496, 0x2C84C0}, 1 + 3 * altitude);
    const Colour land = gradient({0x709450, 0x3C603C, 0x8C7450}, 3 * altitude);
    const Vec3 wind{fractal_noise(spot * 6, 3), 0, fractal_noise(spot * 6 + Vec3{7, 7, 7}, 3)};
    const double cloud = ease(-0.05, 0.75, fractal_noise(spot * Vec3{5, 11, 5} + wind * 0.55, 7));
    return mix(mix(sea, land, ease(0, 0.03, altitude)), rgb(0xF0F4FF), cloud);
}

Colour gas_giant(Vec3 spot) {
    const double latitude = spot.y + 0.03 * fractal_noise(spot * Vec3{4, 9, 4}, 5);
    // Only the latitude varies here, so the bands run right round. The small noise added to it
    // makes them waver.
    const double band = 0.55 + 0.6 * fractal_noise({0.5, latitude * 5, 3.3}, 4);
    return gradient({0x8C4428, 0xC87838, 0xE4B070, 0xF8E4BC}, band);
}

Shader globe(const Planet& planet) {
    return [=](Vec3 place) {
        Vec3 normal = offset_from(planet, place);
        const double out = length(normal);
        const double altitude = (out - 1) * planet.radius;
        normal.z = std::sqrt(clamp01(1 - out * out));
        const double sunshine = dot(unit(normal), unit(planet.to_sun));
        const Colour air = planet.air * ease(-0.35, 0.6, sunshine);
        if (altitude > 0) {
            return light(air * std::exp(-altitude / (1 + planet.radius / 70)));
        }
        const Colour ground = planet.ground(planet.rotation.to_local(normal));
        const Colour lit =
            ground * (Colour{0.05, 0.07, 0.14} + Colour{1, 0.97, 0.92} * ease(-0.2, 0.9, sunshine));
        // The cube keeps the haze near the rim: 0.125 where z is 0.5, and 1 at the very edge,
        // where it meets the air outside.
        return opaque(mix(lit, air, std::pow(1 - normal.z, 3)));
    };
}

Shader rings(const Planet& planet) {
    return [=](Vec3 place) {
        const Vec3 pole = planet.rotation.y_axis;
        Vec3 spot = offset_from(planet, place);
        // This has to come before z is filled in, as it asks whether the globe's flat outline
        // covers the place.
        const bool overlaps_globe = length(spot) < 1;
        // Finds the depth where the line of sight meets the ring plane, on which dot(spot, pole)
        // is 0. Until here z must be 0, and the pole must lean towards or away from the viewer, or
        // this divides by zero.
        spot.z = -dot(spot, pole) / pole.z;
        if (overlaps_globe && spot.z < 0) {
            return Pixel{};
        }
        const double out = length(spot);
        const double grooves = 0.65 + 0.45 * fractal_noise({out * 11, 0.4, 0.7}, 3);
        const double cover =
            ease(1.25, 1.35, out) * ease(2, 1.94, out) * (1 - bell(out - 1.72, 0.025));
        const Vec3 to_sun = unit(planet.to_sun);
        // On the side away from the sun, the length of the cross product is the distance from the
        // shadow's axis: below 0.96 only 0.12 of the light is left, above 1.04 all of it.
        const double sunshine =
            dot(spot, to_sun) > 0 ? 1 : 0.12 + 0.88 * ease(0.96, 1.04, length(cross(spot, to_sun)));
        const Colour colour = gradient({0x5C4430, 0xAC8860, 0xF4DCB0}, grooves) * sunshine;
        return opaque(colour) * (cover * clamp01(grooves + 0.2));
    };
}

}  // namespace pelor::art
