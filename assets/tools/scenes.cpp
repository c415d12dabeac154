/*
 * Paints the title picture, the credits picture and the tile behind the menus, measured in pixels.
 * Each picture is built from back to front, so the order of the calls decides what covers what.
 * Solids go through draw_solid, which renders a sprite just large enough and draws it centred on
 * its place. In the title, the shared impact point ties together the blast, the bolt and the light
 * on the ship and the rocks.
 */
#include "scenes.h"

#include <array>

#include "boulders.h"
#include "fire.h"
#include "noise.h"
#include "ship.h"
#include "sky.h"

namespace pelor::art {
namespace {

struct Rock {
    int kind;
    Vec3 centre;
    double zoom;
};

void draw_solid(Image& scene, const Solid& solid, Vec3 centre, double zoom,
                const Rotation& rotation, const Lighting& lighting) {
    // Rounding up and doubling gives an even side with room for the whole radius: the hero's 35 *
    // 4.7 = 164.5 becomes 165, so 330 pixels.
    const int side = 2 * static_cast<int>(solid.radius * zoom + 1);
    scene.draw(render(solid, {{side, side}, zoom, rotation, lighting}), centre);
}

void draw_rock(Image& scene, const Rock& rock, const Lighting& lighting) {
    // The turn comes from the rock's place, so rocks of one kind show different faces: x = 372
    // gives 3.72 turns, the same as 0.72. Moving a rock sideways also turns it.
    const Rotation rotation = Rotation{}.turned({1, 2, 1}, rock.centre.x / 100);
    draw_solid(scene, boulder(rock.kind), rock.centre, rock.zoom, rotation, lighting);
}

// The title.

constexpr Vec3 logo_centre{323, 44};
constexpr Vec3 hero_centre{212, 296};
constexpr double hero_zoom = 4.7;
constexpr Vec3 impact{466, 206};

/// Daylight, and the glare of the explosion from wherever it is as seen from `place`.
Lighting battle_light(Vec3 place) {
    // The place must not be impact itself, as unit would divide by zero. The target, about 40
    // pixels off, gets a glare of 2.35, while far rocks keep little more than 0.35.
    const Vec3 to_blast = impact - place;
    const double glare = 0.35 + 2.2 * bell(length(to_blast), 130);
    return {
        .key = {{-0.55, -0.72, 0.42}, {1.25, 1.28, 1.35}},
        .rim = {unit(to_blast) + Vec3{0, 0, -0.15}, Colour{1, 0.42, 0.1} * glare},
        .ambient = {0.025, 0.04, 0.11},
    };
}

void paint_title_sky(Image& scene) {
    // The name and the buttons need a calm sky.
    const auto below_buttons = [](Vec3 place) {
        // Both eases run backwards, from the larger bound to the smaller. The result is 0.15 above
        // y = 105 within 190 pixels of the logo's middle, and 1 from y = 175 down.
        return 1 -
               0.85 * ease(175, 105, place.y) * ease(300, 190, std::abs(place.x - logo_centre.x));
    };
    scene.paint(nebula(3.7, [&](Vec3 place) {
        return (0.15 + bell(place.y - 330 + 0.3 * place.x, 135)) * below_buttons(place);
    }));
    scatter_stars(scene, 1, 1100, below_buttons);
    scene.paint(flare({52, 62}, 2.2, rgb(0x78B0FF)));
    scene.paint(flare({598, 44}, 1.4, rgb(0xA0C0FF)));
    scene.paint(flare({330, 168}, 1.2, rgb(0xA0C0FF)));

    // The centre is far below the screen, so only the cap shows, from y = 790 - 450 = 340 down.
    const Planet home{
        .centre = {500, 790},
        .radius = 450,
        .rotation = Rotation{}.turned({1, 0, 0}, -0.1),
        .to_sun = {-0.68, -0.68, -0.16},
        .air = rgb(0x84C8FF),
        .ground = ocean_world,
    };
    scene.paint(globe(home), 2);
}

void paint_explosion(Image& scene) {
    const Rock target{ironstone, impact + Vec3{38, -14}, 2.7};
    draw_rock(scene, target, battle_light(target.centre));
    scene.paint(fireball(impact, 46));

    Dice dice(8);
    for (int piece = 0; piece < 22; ++piece) {
        const double angle = dice.between(0, full_turn);
        const Vec3 outward{std::cos(angle), std::sin(angle)};
        const Vec3 place = impact + outward * dice.between(48, 90);
        if (piece % 2 == 0) {
            draw_rock(scene, {ironstone, place, dice.between(0.1, 0.3)}, battle_light(place));
        } else {
            scene.paint(bolt(place, place - outward * dice.between(10, 22), 1.1));
        }
    }
}

void paint_hero(Image& scene) {
    // The turns are about the picture's axes, so their order matters. Together they bring the nose
    // to about (293, 264), up and to the right, roughly towards impact.
    const Rotation attitude =
        Rotation{}.turned({0, 1, 0}, 0.045).turned({0, 0, 1}, 0.165).turned({1, 0, 0}, 0.135);
    const auto on_picture = [&](Vec3 on_ship) {
        return hero_centre + attitude.to_picture(on_ship) * Vec3{hero_zoom, hero_zoom, 0};
    };
    const Vec3 nose = on_picture(ship_nose);
    // The bolt covers the stretch from 8% to 62% of the way to the blast. It goes under the ship,
    // and the jet goes over it.
    scene.paint(bolt(mix(nose, impact, 0.62), mix(nose, impact, 0.08), 4));
    draw_solid(scene, ship(), hero_centre, hero_zoom, attitude, battle_light(hero_centre));
    scene.paint(fire_jet(on_picture(ship_nozzle), on_picture(ship_nozzle + Vec3{0, 36, 0}), 15));
}

// The menu panel.

double brushed_metal(Vec3 place, Size tile) {
    // Going round a circle as we cross the tile makes the streaks join up at its sides.
    const double angle = full_turn * place.x / tile.width;
    const auto streaks = [&](double stretch, double rows) {
        // The stretch is the circle's radius in noise units: 1.2 gives a round of about 7.5 units
        // over 1024 pixels, so a streak runs some 136 pixels across but changes with nearly every
        // row.
        return noise({stretch * std::cos(angle), place.y / rows, stretch * std::sin(angle)});
    };
    const double grain = streaks(1.2, 1.1) + 0.7 * streaks(5, 0.7) + 0.4 * streaks(22, 0.6);
    const double from_middle =
        place.x - screen_width / 2.0 + 0.25 * (place.y - screen_height / 2.0);
    // The sine is 0 at the top and bottom of the tile, so the sheen fades out before the next tile
    // begins.
    const double sheen = bell(from_middle, 170) * std::sin(full_turn / 2 * place.y / tile.height);
    return (0.3 + 0.26 * sheen) * (1 + 0.17 * grain);
}

}  // namespace

Image title_scene() {
    constexpr auto rocks = std::to_array<Rock>({
        {granite, {372, 318}, 0.36},
        {sandstone, {140, 150}, 0.3},
        {ice, {250, 160}, 0.3},
        {ironstone, {28, 268}, 0.45},
        {granite, {606, 128}, 0.62},
        {olivine, {560, 304}, 0.7},
        {ice, {440, 312}, 0.75},
        {granite, {62, 160}, 1.45},
        {sandstone, {590, 418}, 3.7},
    });
    Image scene(full_screen);
    paint_title_sky(scene);
    paint_explosion(scene);
    for (const Rock& rock : rocks) {
        draw_rock(scene, rock, battle_light(rock.centre));
    }
    paint_hero(scene);
    scene.draw(drawing("logo"), logo_centre);
    return scene;
}

Image credits_scene() {
    const auto off_lane = [](Vec3 place) {
        // This is 0 within 95 pixels of the middle, from x = 225 to 415, and 1 from 270 pixels
        // out.
        return ease(95, 270, std::abs(place.x - screen_width / 2.0));
    };
    const Vec3 sun{566, 78};
    // Each to_sun is set by hand to suit the sun's place, and so is the key lamp below, so change
    // them together. The rings reach x = 44 + 2 * 84 = 212 at most, just short of the lane.
    const Planet giant{
        .centre = {44, 318},
        .radius = 84,
        .rotation = Rotation{}.turned({1, 0, 0}, -0.05).turned({0, 0, 1}, -0.1),
        .to_sun = {0.75, -0.45, 0.5},
        .air = rgb(0xF0C898),
        .ground = gas_giant,
    };
    const Planet moon{{566, 356}, 44, {}, {0.25, -0.85, 0.45}, rgb(0x84C8FF), ocean_world};
    const Lighting sunlight{{{0.6, -0.7, 0.4}, {1.3, 1.2, 1.05}},
                            {{-0.7, 0.6, -0.1}, {0.06, 0.08, 0.2}},
                            {0.02, 0.025, 0.05}};

    Image scene(full_screen);
    scene.paint(nebula(12.2, [&](Vec3 place) { return 0.06 + 0.85 * off_lane(place); }));
    scatter_stars(scene, 2, 1100, [&](Vec3 place) { return 0.3 + 0.7 * off_lane(place); });
    scene.paint(flare(sun, 9, rgb(0xFFB070)));
    scene.paint(flare({74, 70}, 1.6, rgb(0x78B0FF)));
    scene.paint(globe(giant), 2);
    scene.paint(rings(giant), 2);
    scene.paint(globe(moon), 2);
    for (const Rock& rock : {Rock{granite, {132, 132}, 0.6}, Rock{ironstone, {160, 104}, 0.22},
                             Rock{sandstone, {500, 428}, 0.4}}) {
        draw_rock(scene, rock, sunlight);
    }
    return scene;
}

Image menu_panel() {
    // One tile covers the screen, so that the sheen and the fittings can follow its layout.
    constexpr Size tile{1024, 512};
    Image panel = painted(tile, [&](Vec3 place) {
        return opaque(gradient({0x0A0C12, 0x3C4658, 0x8C98AC}, 0.8 * brushed_metal(place, tile)));
    });
    const Image fittings = drawing("panel_fittings");
    panel.draw(fittings, fittings.centre());
    return panel;
}

}  // namespace pelor::art
