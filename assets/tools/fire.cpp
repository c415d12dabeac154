/*
 * Works out a heat for each place and turns it into a colour and an opacity. exhaust_flame paints
 * a finished sprite, while fire_jet, bolt and fireball return shaders that hold copies of their
 * arguments and can run after the call has ended. Those three lay a blaze over firelight, which
 * has no opacity and so only brightens what is behind it.
 */
#include "fire.h"

#include "noise.h"

namespace pelor::art {
namespace {

/// Fire from nothing at 0 to white heat at 1.
Pixel fire(double heat) {
    const Colour colour = gradient({0x680C08, 0xBC2408, 0xF47010, 0xFFC838, 0xFFFCE0}, heat);
    return opaque(colour) * ease(0, 0.22, heat);
}

/// Fire that is seen from close by: it thins out into light instead of ending in an edge.
Pixel blaze(double heat) {
    // Opacity rises more slowly with heat than the colour does, so the cooler parts add light and
    // still let the background through.
    return {fire(heat).colour, ease(0, 0.5, heat)};
}

Pixel firelight(double strength) {
    return light(rgb(0xFF7828) * strength);
}

struct Bearing {
    double along;   ///< 0 at the start of a line and 1 at its end.
    double across;  ///< In pixels.
};

// The start and end must differ, as the length of the line is a divisor. From (0, 0) to (10, 0),
// the place (5, 2) has along 0.5 and across 2; the other side of the line gives a negative across.
Bearing bearing(Vec3 place, Vec3 start, Vec3 end) {
    const Vec3 line = end - start;
    return {dot(place - start, line) / dot(line, line), cross(unit(line), place - start).z};
}

/// The heat of a jet. `across` is measured in its radius at the source.
double jet_heat(double along, double across, double turbulence) {
    const double width = 1 + 0.45 * along - 1.3 * along * along;
    // The core is 1 on the axis, 0 at the edge and negative outside. The width falls to zero at an
    // along of about 1.07, and the floor keeps the divisor positive beyond that.
    const double core = 1 - std::pow(across / std::max(width, 0.01), 2);
    return core * (1.2 - 0.95 * along) + turbulence * along * ease(-1, 0.3, core);
}

}  // namespace

Image exhaust_flame(double phase) {
    constexpr Size size{16, 24};
    // The angle enters the sines below only in whole multiples, so phase 1 gives the same flame as
    // phase 0.
    const double angle = phase * full_turn;
    const double reach = 21 + 2.5 * std::sin(2 * angle);
    const auto flame = [=](Vec3 place) {
        const double along = place.y / reach;
        const double sway = along * along * 1.3 * std::sin(angle - 5 * along);
        const double across = (place.x - size.width / 2.0 - sway) / 5;
        const double pulses = 0.12 * std::sin(place.y * 0.9 - 3 * angle);
        // Cosine and sine lead the noise round a circle, so the tongues also end where they began.
        const double tongues =
            0.3 * noise({across * 2.5 + std::cos(angle), along * 2, std::sin(angle)});
        return along < 1.1 ? fire(jet_heat(along, across, pulses + tongues)) : Pixel{};
    };
    return painted(size, flame, 3);
}

Shader fire_jet(Vec3 source, Vec3 tip, double radius) {
    return [=](Vec3 place) {
        const auto [along, across] = bearing(place, source, tip);
        const Vec3 hottest = mix(source, tip, std::clamp(along, 0.05, 0.5));
        const Pixel glow = firelight(0.45 * bell(length(place - hottest), radius * 2));
        // Far from the jet only the glow is left, which saves working out the noise.
        if (along < -0.1 || along > 1.2) {
            return glow;
        }
        const double streaks = 0.4 * fractal_noise({across * 0.25, along * 4, 0.5}, 3);
        // The squared term holds the fire back by 0.05 of the length at the edge of the jet, which
        // rounds off its mouth.
        const double mouth = ease(-0.07, 0.02, along - 0.05 * std::pow(across / radius, 2));
        return over(blaze(jet_heat(along, across / radius, streaks) * mouth), glow);
    };
}

Shader bolt(Vec3 head, Vec3 tail, double radius) {
    return [=](Vec3 place) {
        // Clamping makes the gap a distance to the nearest point of the segment, so both ends are
        // round.
        const double along = clamp01(bearing(place, head, tail).along);
        const double gap = length(place - mix(head, tail, along));
        const double heat = (1.3 - 1.1 * along) * bell(gap, radius * (1 - 0.5 * along));
        return over(blaze(heat), firelight(0.45 * (1 - along) * bell(gap, 3 * radius)));
    };
}

Shader fireball(Vec3 centre, double radius) {
    return [=](Vec3 place) {
        // The small z keeps the offset from being zero at the centre, where it has no direction
        // for unit to find.
        const Vec3 offset = (place - centre) / radius + Vec3{0, 0, 0.01};
        const double out = length(offset);
        if (out > 4) {
            return Pixel{};
        }
        const double billows = fractal_noise(offset * 3, 5);
        // Noise that depends on the direction alone gives rays that run straight outwards; the
        // cube thins them.
        const double spikes = std::pow(clamp01(0.35 + noise(unit(offset) * 7)), 3);
        const double heat =
            1.35 - 1.3 * out + 0.5 * billows * ease(0, 0.5, out) * ease(1.6, 1, out);
        return over(blaze(heat), firelight(0.5 * bell(out, 1.35) + 0.8 * spikes * bell(out, 1.3)));
    };
}

}  // namespace pelor::art
