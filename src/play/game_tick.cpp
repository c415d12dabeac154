/*
 * Moves the game on by one tick, reading the controls and updating the state in play/game_state.h
 * in a fixed order. The ship moves first, so firing and collisions use its new position. A shot in
 * flight moves before a new one may be fired, so a new shot spends its first tick at the muzzle.
 * Boulders come last: each burns or drifts, then falls and may hit the ship, and its move counts
 * towards bringing another boulder into play.
 */
#include "play/game_tick.h"

#include <allegro.h>

#include <algorithm>
#include <cstdlib>

#include "common/geometry.h"
#include "play/game_state.h"
#include "shell/audio.h"
#include "shell/catalogue.h"

namespace pelor {
namespace {

// The ship, in eighths of a pixel.
constexpr int ship_acceleration = 2;
constexpr int top_ship_speed = 32;
constexpr int top_scroll_speed = 32;
constexpr int leftmost_ship_x = 32 * eighths_per_pixel;
constexpr int rightmost_ship_x = (screen_width - 32) * eighths_per_pixel;

// The shot.
constexpr int muzzle_offset = -2;
constexpr int muzzle_row = screen_height - 64;
constexpr int spent_shot_row = screen_height - 60;
constexpr int highest_shot_row = 8;
constexpr int shot_speed = 6;
constexpr Size shot_reach{19, 19};
constexpr int points_per_boulder = 15;

// The boulders.
constexpr Size ship_reach{47, 31};
constexpr int leftmost_boulder_x = -60;
constexpr int rightmost_boulder_x = screen_width;
constexpr int lowest_boulder_row = screen_height + 30;
// Counted per boulder, not per tick: two boulders take about 300 ticks to bring the third, five
// about 120 to bring the sixth.
constexpr int moves_before_growth = 600;

// The sounds of play do not follow the sound switch.
constexpr int shot_volume = 100;
constexpr int explosion_volume = 255;
constexpr int pan_range = 256;

bool left_held() {
    return key[KEY_LEFT] != 0 || joy[0].stick[0].axis[0].d1 != 0;
}

bool right_held() {
    return key[KEY_RIGHT] != 0 || joy[0].stick[0].axis[0].d2 != 0;
}

bool thrust_held() {
    return key[KEY_UP] != 0 || joy[0].stick[0].axis[1].d1 != 0;
}

bool fire_held() {
    return key[KEY_SPACE] != 0 || joy[0].button[0].b != 0 || joy[0].button[1].b != 0;
}

void play_from_shot(const SAMPLE* sample, int volume) {
    // Pans by column: the left edge would give 0 and the middle gives 128. The ship's limits keep
    // shot_x inside the screen, so the result stays below 256.
    play_sample(sample, volume, shot_x * pan_range / screen_width, natural_pitch, FALSE);
}

bool within(Size reach, Point point, const Boulder& boulder) {
    return std::abs(boulder.x - point.x) <= reach.width &&
           std::abs(boulder.y - point.y) <= reach.height;
}

void explode(Boulder& boulder) {
    boulder.hit = true;
    boulder.state = Boulder::explosion_start;
}

/// Moves `value` towards `goal` by at most `step`.
void approach(int& value, int goal, int step) {
    // A goal within reach is met exactly: 5 towards 0 by 2 gives 3, 1, 0.
    value = std::clamp(goal, value - step, value + step);
}

void steer_ship() {
    int wanted_speed = 0;
    // Left wins when both are held. With neither, the goal stays 0 and the ship coasts to a stop.
    if (left_held()) {
        wanted_speed = -top_ship_speed;
    } else if (right_held()) {
        wanted_speed = top_ship_speed;
    }
    approach(ship_vx, wanted_speed, ship_acceleration);
}

void move_ship() {
    ship_x += ship_vx;
    // Touching the right edge stops the ship; the left one stops it only when crossed.
    if (ship_x < leftmost_ship_x || ship_x >= rightmost_ship_x) {
        ship_x = std::clamp(ship_x, leftmost_ship_x, rightmost_ship_x);
        ship_vx = 0;
    }
}

void apply_thrust() {
    thrusting = thrust_held();
    approach(scroll_speed, thrusting ? top_scroll_speed : 0, 1);
}

void drop_stars(int pixels) {
    for (Star& star : stars) {
        star.y += pixels;
        // One subtraction is enough, since a drop is at most 4 pixels.
        if (star.y >= screen_height) {
            star.y -= screen_height;
        }
    }
}

void scroll_world() {
    scroll_acc += scroll_speed;
    const int pixels = scroll_acc / eighths_per_pixel;
    // The remainder carries over: at a steady speed of 3 from zero, the first pixel comes on the
    // third tick, from 9 eighths, with 1 left.
    scroll_acc %= eighths_per_pixel;

    if (shot_active) {
        // The world carries the shot down with it, so at full scroll its climb of 6 pixels a tick
        // shrinks to 2.
        shot_y += pixels;
    }
    drop_stars(pixels);
    for (Boulder& boulder : live_boulders()) {
        boulder.y += pixels;
    }
}

void shoot_down(Boulder& boulder) {
    explode(boulder);
    shot_active = false;
    shot_y = spent_shot_row;
    add_capped(score, points_per_boulder);
    play_from_shot(explosion_sample(), explosion_volume);
}

void fly_shot() {
    if (!shot_active) {
        return;
    }
    shot_y -= shot_speed;
    if (shot_y < highest_shot_row) {
        shot_active = false;
        return;
    }
    // A hit does not end the search: the spent shot, back down near the ship, can take another.
    for (Boulder& boulder : live_boulders()) {
        if (!boulder.hit && within(shot_reach, {shot_x, shot_y}, boulder)) {
            shoot_down(boulder);
        }
    }
}

void fire_shot() {
    // One shot flies at a time. Holding fire launches the next in the same tick that the last one
    // ends.
    if (fire_held() && !shot_active) {
        shot_x = ship_column() + muzzle_offset;
        shot_y = muzzle_row;
        shot_active = true;
        play_from_shot(shot_sample(), shot_volume);
    }
}

void drift(Boulder& boulder) {
    boulder.x += boulder.dx;
    if (boulder.x < leftmost_boulder_x) {
        boulder.x = rightmost_boulder_x;
    } else if (boulder.x > rightmost_boulder_x) {
        boulder.x = leftmost_boulder_x;
    }
}

void burn(Boulder& boulder) {
    // States 100 to 163 make 64 steps, after which the slot is reused for a new boulder above the
    // screen.
    if (boulder.state >= Boulder::explosion_end) {
        spawn_boulder(boulder);
        return;
    }
    ++boulder.state;
    // The wreckage drifts on at half speed.
    if (boulder.state % 2 == 1) {
        boulder.x += boulder.dx;
    }
}

void strike_ship(Boulder& boulder) {
    // Runs in each tick of contact, so a boulder that is already exploding goes on costing a point
    // a tick.
    add_capped(health, -1);
    if (!boulder.hit) {
        explode(boulder);
    }
}

void fall(Boulder& boulder) {
    ++boulder.y;
    // An exploding boulder may sink past the bottom; burn respawns it when the explosion is over.
    if (boulder.y > lowest_boulder_row && !boulder.hit) {
        recycle_boulder(boulder);
    } else if (within(ship_reach, {ship_column(), ship_row}, boulder)) {
        strike_ship(boulder);
    }
}

void count_towards_growth() {
    // With all slots in play the counter is no longer reset, so it needs the cap.
    add_capped(growth_ticks, 1);
    if (growth_ticks > moves_before_growth && boulder_count < boulder_slots) {
        ++boulder_count;
        growth_ticks = 0;
    }
}

void update_boulders() {
    // The count can grow on the way, and the newcomer moves in this very tick.
    for (int slot = 0; slot < boulder_count; ++slot) {
        Boulder& boulder = boulders[slot];
        if (boulder.hit) {
            burn(boulder);
        } else {
            drift(boulder);
        }
        fall(boulder);
        count_towards_growth();
    }
}

}  // namespace

void game_tick() {
    steer_ship();
    move_ship();
    apply_thrust();
    scroll_world();
    fly_shot();
    // Stars sink a pixel even without thrust, in step with the boulders' own fall.
    drop_stars(1);
    fire_shot();
    update_boulders();
}

}  // namespace pelor
