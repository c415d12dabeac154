/*
 * Renders a solid by following a straight line of sight for each sample until the distance
 * function says that the surface is reached, then lighting that point. All tracing happens in the
 * solid's own axes, so render and shade turn the view's directions with to_local before using
 * them. Samples that miss stay see-through.
 */
#include "solid.h"

#include <optional>

namespace pelor::art {
namespace {

constexpr int samples_across_pixel = 3;
constexpr Vec3 towards_viewer{0, 0, 1};

std::optional<Vec3> first_hit(const Solid& solid, Vec3 start, Vec3 direction, double tolerance) {
    for (double travelled = 0; travelled < 2 * solid.radius;) {
        const Vec3 place = start + direction * travelled;
        const double gap = solid.distance(place);
        if (gap < tolerance) {
            return place;
        }
        // This can't jump through the body as long as the gap is no more than the true distance
        // and the direction has length 1.
        travelled += gap;
    }
    return std::nullopt;
}

Vec3 normal_at(const Solid& solid, Vec3 place, double reach) {
    const auto slope = [&](Vec3 step) {
        return solid.distance(place + step) - solid.distance(place - step);
    };
    return unit({slope({reach, 0, 0}), slope({0, reach, 0}), slope({0, 0, reach})});
}

/// From 0 in full shadow to 1 in the clear. A near miss gives a soft edge.
double exposure(const Solid& solid, Vec3 place, Vec3 to_lamp) {
    double share = 1;
    for (double travelled = 0.6; travelled < solid.radius && share > 0;) {
        const double gap = solid.distance(place + to_lamp * travelled);
        // A gap of 0.5 after 10 units gives 14 * 0.5 / 10 = 0.7. A gap of 0 or less ends the loop
        // in full shadow.
        share = std::min(share, 14 * gap / travelled);
        // The least step of 0.3 keeps the loop moving where the ray grazes a surface.
        travelled += std::max(gap, 0.3);
    }
    return clamp01(share);
}

Colour shade(const Solid& solid, const View& view, Vec3 place) {
    const Surface surface = solid.surface(place);
    const Vec3 normal = normal_at(solid, place, 0.3 / view.zoom);
    const Vec3 to_viewer = view.rotation.to_local(towards_viewer);
    // Light adds up in proportion to the square of a colour's value.
    const Colour pigment = surface.colour * surface.colour;

    const auto lit_by = [&](const Lamp& lamp, bool casts_shadows) {
        const Vec3 to_lamp = view.rotation.to_local(unit(lamp.direction));
        const double facing = clamp01(dot(normal, to_lamp));
        const double glint =
            surface.gloss * std::pow(clamp01(dot(normal, unit(to_lamp + to_viewer))), 36);
        // The shadow ray starts a little off the surface, so that the surface doesn't shadow
        // itself.
        const double share = casts_shadows ? exposure(solid, place + normal * 0.25, to_lamp) : 1;
        return (pigment * facing + Colour{glint, glint, glint}) * lamp.colour * share;
    };
    const Colour sum = pigment * view.lighting.ambient + lit_by(view.lighting.key, true) +
                       lit_by(view.lighting.rim, false) + surface.glow * surface.glow;
    // The root undoes the squaring: a pigment of 0.5 under a full white light sums to 0.25 and
    // comes back as 0.5.
    return {std::sqrt(clamp01(sum.x)), std::sqrt(clamp01(sum.y)), std::sqrt(clamp01(sum.z))};
}

}  // namespace

Image render(const Solid& solid, const View& view) {
    Image image(view.size);
    const Vec3 centre = image.centre();
    const Vec3 ahead = view.rotation.to_local(towards_viewer * -1);
    const auto trace = [&](Vec3 place) {
        Vec3 start = (place - centre) / view.zoom;
        const double depth_squared = solid.radius * solid.radius - dot(start, start);
        if (depth_squared <= 0) {
            return Pixel{};
        }
        // Starting on the front of the bounding sphere means that first_hit need go no further
        // than its diameter.
        start.z = std::sqrt(depth_squared);
        const auto hit = first_hit(solid, view.rotation.to_local(start), ahead, 0.04 / view.zoom);
        return hit ? opaque(shade(solid, view, *hit)) : Pixel{};
    };
    image.paint(trace, samples_across_pixel);
    return image;
}

}  // namespace pelor::art
