/*
 * Builds each frame in `back_buffer` from back to front and copies it to the screen in one go, so
 * no half-drawn frame shows. Positions come from the shared game state, which is only read here,
 * while the flame and the spinning boulders pick their pictures by the retrace counter. They
 * therefore keep moving at their own pace however many ticks have run.
 */
#include "play/render_frame.h"

#include <allegro.h>

#include "common/colours.h"
#include "common/geometry.h"
#include "common/shared_state.h"
#include "common/text.h"
#include "play/explosion_frames.h"
#include "play/game_state.h"
#include "shell/catalogue.h"
#include "shell/drawing.h"

namespace pelor {
namespace {

constexpr Point score_corner{7, 1};
constexpr Point wave_corner{270, 1};
constexpr Point health_corner{510, 1};
constexpr int flame_top = screen_height - 24;

constexpr int retraces_per_flame_frame = 4;
// Slot 0 takes 6 * 15 = 90 retraces for a turn, slot 5 only 15. A new slot needs a pace here,
// since a missing one would be 0 and `animation_frame` divides by it.
constexpr std::array<int, boulder_slots> retraces_per_spin_frame{6, 5, 6, 5, 2, 1};

// Both ends count: each state of an explosion has one picture.
static_assert(Boulder::explosion_end - Boulder::explosion_start + 1 == explosion_frames.size());

/// The current frame of a loop that runs on real time, not on ticks.
int animation_frame(int retraces_per_frame, int frames, int head_start = 0) {
    // Unsigned, because the library's counter turns negative in the end.
    const auto retraces = static_cast<unsigned>(retrace_count);
    // After 100 retraces at 6 a frame, with 15 frames and a head start of 2, this is (16 + 2) % 15
    // = 3.
    return static_cast<int>((retraces / retraces_per_frame + head_start) % frames);
}

void draw_centred(const RLE_SPRITE* sprite, int x, int y) {
    draw_rle_sprite(back_buffer, sprite, x - sprite->w / 2, y - sprite->h / 2);
}

/// Stars fan out from the middle of the screen as they fall, the deep ones most.
int star_column(const Star& star) {
    constexpr int middle = screen_width / 2;
    // The divisor falls from 4 at depth 0 to 1 at depth 6, so depth must stay below 8. With a 640
    // by 480 screen, a star at depth 4, row 240 and x 420 has a spread of 120 and lands in column
    // 100 * 600 / 480 + 320 = 445.
    const int spread = star.y / (4 - star.depth / 2);
    return (star.x - middle) * (spread + screen_height) / screen_height + middle;
}

void draw_stars() {
    for (const Star& star : stars) {
        putpixel(back_buffer, star_column(star), star.y, colour::brightest_star - star.depth);
    }
}

void draw_ship() {
    if (thrusting) {
        const RLE_SPRITE* flame =
            flame_sprite(animation_frame(retraces_per_flame_frame, flame_frames));
        draw_rle_sprite(back_buffer, flame, ship_column() - flame->w / 2, flame_top);
    }
    draw_centred(ship_sprite(), ship_column(), ship_row);
}

/// Each slot has its own kind of boulder and its own pace, and odd slots tumble backwards.
const RLE_SPRITE* spin_sprite(int slot) {
    const int step = animation_frame(retraces_per_spin_frame[slot], frames_per_turn, slot);
    // Steps 0 to 14 become frames 17 down to 3. That is still a full turn, because the last three
    // frames repeat the first three.
    const int frame = slot % 2 == 0 ? step : frames_per_boulder - 1 - step;
    return boulder_sprite(slot % boulder_kinds * frames_per_boulder + frame);
}

void draw_boulders() {
    for (int slot = 0; slot < boulder_count; ++slot) {
        const Boulder& boulder = boulders[slot];
        // Negative until the boulder explodes, then the index of the explosion picture.
        const int burn_time = boulder.state - Boulder::explosion_start;
        draw_centred(burn_time >= 0 ? explosion_frames[burn_time] : spin_sprite(slot), boulder.x,
                     boulder.y);
    }
}

void draw_shot() {
    if (shot_active) {
        draw_centred(shot_sprite(), shot_x, shot_y);
    }
}

void draw_status_text(const char* text, Point corner) {
    draw_text(back_buffer, status_font(), text, corner, colour::status_text);
}

void draw_status_line() {
    // The overlay goes first, or it would cover the texts.
    draw_sprite(back_buffer, status_overlay(), 0, 0);
    draw_status_text(format_text(score_text, "Score : %-5d", score), score_corner);
    draw_status_text(format_text(wave_text, "Wave : %-5d", wave), wave_corner);
    draw_status_text(format_text(health_text, "Health : %-5d", health), health_corner);
}

}  // namespace

void render_frame() {
    clear_bitmap(back_buffer);
    draw_stars();
    draw_ship();
    draw_boulders();
    draw_shot();
    draw_status_line();
    copy_screenful(back_buffer, screen);
}

}  // namespace pelor
