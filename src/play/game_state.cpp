#include "play/game_state.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>

#include "common/random.h"
#include "common/shared_state.h"

// Every random draw is a statement of its own here: their order decides the whole game.

namespace pelor {
namespace {

constexpr int starting_health = 100;
constexpr int starting_boulders = 2;
constexpr int star_depths = 8;

/// A boulder enters the game somewhere in a strip of this size above the screen.
constexpr Size entry_strip{screen_width - 32, 64};
constexpr Point spawn_strip_bottom_left{16, -60};
constexpr Point recycle_strip_bottom_left{0, -32};

void place_boulder(Boulder& boulder, Point strip_bottom_left) {
    boulder.x = strip_bottom_left.x + rand() % entry_strip.width;
    boulder.y = strip_bottom_left.y - rand() % entry_strip.height;
    boulder.dx = rand() % 2 == 1 ? 1 : -1;
}

void place_star(Star& star) {
    star.x = rand() % screen_width;
    star.y = rand() % screen_height;
    star.depth = rand() % star_depths;
}

}  // namespace

void add_capped(int& counter, int amount) {
    const std::int64_t sum = std::int64_t{counter} + amount;
    counter = static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

void spawn_boulder(Boulder& boulder) {
    place_boulder(boulder, spawn_strip_bottom_left);
    boulder.state = Boulder::whole;
    boulder.hit = false;
}

void recycle_boulder(Boulder& boulder) {
    place_boulder(boulder, recycle_strip_bottom_left);
}

void reset_game_state() {
    ship_x = screen_width / 2 * eighths_per_pixel;
    scroll_acc = 0;
    scroll_speed = 0;
    ship_vx = 0;
    thrusting = false;
    wave = 1;
    score = 0;
    health = starting_health;
    shot_active = false;
    clear_bitmap(back_buffer);
    std::ranges::for_each(stars, place_star);
    std::ranges::for_each(boulders, spawn_boulder);
    boulder_count = starting_boulders;
    growth_ticks = 0;
}

}  // namespace pelor
