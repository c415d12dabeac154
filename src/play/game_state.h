#pragma once

// Everything that one game consists of. Positions are centres, in pixels from the top-left corner
// of the screen, unless they say otherwise.

#include <array>
#include <span>

#include "common/geometry.h"

namespace pelor {

struct Star {
    int depth;  ///< 0 to 7. Deeper stars are dimmer and fan out more.
    int x;
    int y;
};

struct Boulder {
    int x;
    int y;
    int dx;     ///< Sideways drift, +1 or -1.
    int state;  ///< `whole`, or from `explosion_start` to `explosion_end`.
    bool hit;   ///< Exploding.

    static constexpr int whole = -1;
    static constexpr int explosion_start = 100;
    static constexpr int explosion_end = 163;
};

/// The ship and the scroll move in eighths of a pixel.
inline constexpr int eighths_per_pixel = 8;
inline constexpr int ship_row = screen_height - 42;
inline constexpr int boulder_slots = 6;

inline int health = 0;
inline int score = 0;
inline int wave = 0;

inline int ship_x = 0;   ///< In eighths.
inline int ship_vx = 0;  ///< In eighths per tick.
inline bool thrusting = false;
inline int scroll_speed = 0;  ///< In eighths per tick.
inline int scroll_acc = 0;    ///< Eighths of scroll that have not made a whole pixel yet.

inline bool shot_active = false;
inline int shot_x = 0;
inline int shot_y = 0;

inline std::array<Star, 125> stars{};
inline std::array<Boulder, boulder_slots> boulders{};
inline int boulder_count = 0;  ///< The slots from here up wait above the screen.
inline int growth_ticks = 0;   ///< Boulder moves since the last slot came to life.

// The texts as they were last drawn.
inline std::array<char, 20> score_text{};
inline std::array<char, 20> wave_text{};
inline std::array<char, 20> health_text{};
inline std::array<char, 10> pause_text{};
inline std::array<char, 30> pause_hint{};

inline int ship_column() {
    return ship_x / eighths_per_pixel;
}

inline std::span<Boulder> live_boulders() {
    return std::span(boulders).first(boulder_count);
}

/// Adds to a counter, which stops at the end of its range instead of overflowing.
void add_capped(int& counter, int amount);

/// Puts a whole boulder somewhere well above the screen.
void spawn_boulder(Boulder& boulder);

/// Sends a boulder that fell off the bottom back to just above the screen.
void recycle_boulder(Boulder& boulder);

/// Sets up a new game, with new stars and boulders.
void reset_game_state();

}  // namespace pelor
