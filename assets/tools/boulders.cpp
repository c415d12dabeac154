/*
 * Renders tumbling boulders from a table of recipes. Geology turns a recipe's seed into facets and
 * craters and works out radius and paleness for a direction. GroundMap samples that all round and
 * scales it to size, and carve wraps the map in the distance and surface functions of a Solid.
 * Each Solid is built when its kind is first asked for and then kept, so later frames only pay for
 * rendering it at another rotation.
 */
#include "boulders.h"

#include <array>

#include "noise.h"

namespace pelor::art {
namespace {

// Half the width is 24, just above outer_radius, so the two must change together.
constexpr Size sprite_size{48, 48};
constexpr double outer_radius = 23.8;  // Peaks are worn down to this, to fit the sprite.

struct Recipe {
    unsigned seed;
    double mean_radius;
    Vec3 proportions;
    double lumpiness;
    int facets;  ///< Flat faces that are split off the lump.
    // Distance of a flat face from the centre, before scaling to mean_radius. A smaller value cuts
    // deeper.
    double facet_depth;
    int craters;
    double roughness;
    int dark;
    int pale;
    double gloss;
    Vec3 spin_axis;
};

// clang-format off
constexpr std::array<Recipe, 5> recipes{{
    {.seed = 11, .mean_radius = 21.0, .proportions = {1.00, 0.97, 0.94}, .lumpiness = 0.09,
     .facets = 0, .facet_depth = 0, .craters = 34, .roughness = 0.022,
     .dark = 0x7C5C40, .pale = 0xD4B080, .gloss = 0.03, .spin_axis = {0.5, 0.8, 0.3}},
    {.seed = 27, .mean_radius = 19.2, .proportions = {1.00, 0.72, 0.74}, .lumpiness = 0.12,
     .facets = 2, .facet_depth = 0.72, .craters = 26, .roughness = 0.026,
     .dark = 0x6C2C1C, .pale = 0xD07850, .gloss = 0.06, .spin_axis = {0.25, -0.3, 0.9}},
    {.seed = 35, .mean_radius = 19.7, .proportions = {1.00, 1.00, 0.95}, .lumpiness = 0.06,
     .facets = 13, .facet_depth = 0.72, .craters = 14, .roughness = 0.022,
     .dark = 0x6C6A6C, .pale = 0xC4C0B8, .gloss = 0.08, .spin_axis = {-0.8, 0.4, 0.4}},
    {.seed = 48, .mean_radius = 19.2, .proportions = {1.00, 0.95, 0.90}, .lumpiness = 0.24,
     .facets = 0, .facet_depth = 0, .craters = 24, .roughness = 0.012,
     .dark = 0x344C2C, .pale = 0x8CAC64, .gloss = 0.04, .spin_axis = {0.7, 0.5, -0.5}},
    {.seed = 52, .mean_radius = 19.4, .proportions = {1.10, 1.30, 1.10}, .lumpiness = 0.02,
     .facets = 22, .facet_depth = 0.66, .craters = 6, .roughness = 0.009,
     .dark = 0x386890, .pale = 0xA4DCF0, .gloss = 0.45, .spin_axis = {0.3, 0.5, 0.8}},
}};
// clang-format on

/// The ground in one direction from the centre.
struct Ground {
    // Starts near 1 in Geology; GroundMap scales it to the units of mean_radius.
    double radius = 0;
    double paleness = 0;
};

Ground operator+(Ground a, Ground b) {
    return {a.radius + b.radius, a.paleness + b.paleness};
}
Ground operator*(Ground a, double factor) {
    return {a.radius * factor, a.paleness * factor};
}

// For a facet, size is the distance of its plane from the centre; for a crater, it is the distance
// from the middle to the rim.
struct Mark {
    Vec3 direction;
    double size;
};

/// Works out a boulder's ground from its recipe.
class Geology {
public:
    // The order of the draws shapes the boulder: an added or moved draw changes everything drawn
    // after it.
    explicit Geology(const Recipe& recipe) : recipe_(recipe) {
        Dice dice(recipe.seed);
        grain_ = dice.direction() * 50;
        for (int facet = 0; facet < recipe.facets; ++facet) {
            // Braces evaluate from left to right, so the direction is drawn before the depth on
            // every compiler.
            facets_.push_back({dice.direction(), recipe.facet_depth * dice.between(0.95, 1.15)});
        }
        for (int crater = 0; crater < recipe.craters; ++crater) {
            // Squaring favours small craters: sizes run from 0.13 to 0.43, and a middling draw of
            // 0.5 gives only 0.205.
            craters_.push_back({dice.direction(), 0.13 + 0.3 * std::pow(dice.between(0, 1), 2)});
        }
    }

    [[nodiscard]] Ground ground(Vec3 direction) const {
        // The radius of an ellipsoid along a unit direction. Straight along an axis with
        // proportion 1.3 it gives 1.3.
        double radius = 1 / length(direction / recipe_.proportions);
        radius *= 1 + recipe_.lumpiness * fractal_noise(grain_ + direction * 1.3, 2);
        for (const Mark& facet : facets_) {
            // A ray meets a plane at its distance divided by the cosine of the angle between them.
            // The floor of 0.01 covers rays that run along the plane or away from it: they get a
            // huge radius, which min ignores.
            radius = std::min(radius, facet.size / std::max(dot(direction, facet.direction), 0.01));
        }
        const double relief =
            recipe_.roughness * fractal_noise(grain_ + direction * 4.5, 4) + cratering(direction);
        const double stains = fractal_noise(direction * 2.4 - grain_, 5);
        // Relief also feeds the paleness, so hollows are darker and ridges paler: a relief of
        // -0.05 takes 0.2 off.
        return {radius * (1 + relief), 0.62 + 0.4 * stains + 4 * relief};
    }

private:
    [[nodiscard]] double cratering(Vec3 direction) const {
        double bowl = 0;
        double rim = 0;
        for (const Mark& crater : craters_) {
            const double out = length(direction - crater.direction) / crater.size;
            if (out < 2) {
                // The bowl is deepest in the middle, 0.06 for a crater of size 0.2, and comes up
                // to zero at the rim. Taking min and max instead of sums keeps overlapping craters
                // from piling up.
                bowl = std::min(bowl, 0.3 * crater.size * (out * out * out - 1));
                rim = std::max(rim, 0.09 * crater.size * bell(out - 1, 0.25));
            }
        }
        return bowl + rim;
    }

    Recipe recipe_;
    Vec3 grain_;
    std::vector<Mark> facets_;
    std::vector<Mark> craters_;
};

/// The ground of a whole boulder, worked out once because rays ask for it millions of times.
/// The directions lie on an octahedron that is unfolded into a square.
class GroundMap {
public:
    explicit GroundMap(const Recipe& recipe) {
        const Geology geology(recipe);
        double total = 0;
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                Vec3 direction{column / half - 1, row / half - 1};
                // Negative outside the diamond |x| + |y| = 1, which marks the corners of the
                // square as the far half.
                direction.z = 1 - std::abs(direction.x) - std::abs(direction.y);
                samples_.push_back(geology.ground(unit(fold(direction))));
                total += samples_.back().radius;
            }
        }
        // Brings the average radius of the samples to mean_radius. Peaks are cut only afterwards,
        // so the final average can be a little lower.
        const double scale = recipe.mean_radius * side * side / total;
        for (Ground& ground : samples_) {
            ground.radius = std::min(ground.radius * scale, outer_radius);
        }
    }

    [[nodiscard]] Ground under(Vec3 place) const {
        const Vec3 flat = fold(place / (std::abs(place.x) + std::abs(place.y) + std::abs(place.z)));
        const double x = (flat.x + 1) * half;
        const double y = (flat.y + 1) * half;
        // At the far edge x is 384; column then stops at 383 with a fraction of 1, so that column
        // + 1 is still in the row.
        const int column = std::min(static_cast<int>(x), side - 2);
        const int row = std::min(static_cast<int>(y), side - 2);
        const auto along = [&](int line) {
            return mix(samples_[line * side + column], samples_[line * side + column + 1],
                       x - column);
        };
        return mix(along(row), along(row + 1), y - row);
    }

private:
    static constexpr int side = 385;
    static constexpr double half = (side - 1) / 2.0;

    /// Swaps the far half of the octahedron with the corners of the square.
    static Vec3 fold(Vec3 v) {
        if (v.z >= 0) {
            return v;
        }
        // This is its own inverse, so it serves both to fill the map and to look places up. For
        // example (0.75, 0.5) with z = -0.25 becomes (0.5, 0.25), and folding that gives (0.75,
        // 0.5) again.
        return {std::copysign(1 - std::abs(v.y), v.x), std::copysign(1 - std::abs(v.x), v.y), v.z};
    }

    std::vector<Ground> samples_;
};

Solid carve(const Recipe& recipe) {
    const GroundMap map(recipe);
    // On a slope the ground is nearer than the height above it says.
    constexpr double caution = 0.6;
    // Both functions hold their own copy of the map, as the local one is gone when they are
    // called.
    return {
        .radius = outer_radius + 0.2,
        .distance =
            [map](Vec3 place) { return caution * (length(place) - map.under(place).radius); },
        .surface =
            [map, recipe](Vec3 place) {
                return Surface{gradient({recipe.dark, recipe.pale}, map.under(place).paleness),
                               recipe.gloss};
            },
    };
}

}  // namespace

const Solid& boulder(int kind) {
    static std::array<Solid, recipes.size()> solids{};
    Solid& solid = solids.at(kind);
    // An empty distance function marks a kind that is not carved yet. The call to at() above has
    // already thrown for a kind without a recipe, so plain indexing is enough below.
    if (!solid.distance) {
        solid = carve(recipes[kind]);
    }
    return solid;
}

Image tumbled_boulder(int kind, double turns) {
    const Rotation rotation = Rotation{}.turned(recipes.at(kind).spin_axis, turns);
    return render(boulder(kind), {sprite_size, 1, rotation, daylight});
}

}  // namespace pelor::art
