/*
 * Runs one game from reset to the closing of the play screen. The timer only counts ticks, and
 * each pass of the loop works through those that are due, then handles the keys and draws a frame,
 * so the speed of the game doesn't hang on the drawing rate. Whatever makes the player wait must
 * drop the ticks that gathered meanwhile, or the world would leap ahead afterwards.
 */
#include "play/play_loop.h"

#include <allegro.h>

#include <array>

#include "common/colours.h"
#include "common/geometry.h"
#include "common/shared_state.h"
#include "common/text.h"
#include "menus/record_result.h"
#include "play/game_state.h"
#include "play/game_tick.h"
#include "play/render_frame.h"
#include "shell/catalogue.h"
#include "shell/drawing.h"
#include "shell/input.h"
#include "shell/screenshot.h"

namespace pelor {
namespace {

constexpr Point quit_prompt_corner{130, 240};
constexpr int pause_text_top = screen_height / 2;
constexpr int pause_hint_top = pause_text_top + 40;

// A screen 640 wide gives 10 milliseconds, the hundredth of a second that `game_tick` advances.
constexpr int milliseconds_per_tick = 6400 / screen_width;
constexpr int points_per_wave = 10000;

struct HealthKey {
    int scancode;
    int health_per_pass;
};

constexpr auto health_keys =
    std::to_array<HealthKey>({{KEY_R, 100}, {KEY_O, 50}, {KEY_K, 25}, {KEY_D, 1000}});

/// The timer never stops, but the world stands still while we wait for the player.
void drop_pending_ticks() {
    tick_count = 0;
}

// Counts down one by one rather than zeroing, so ticks that arrive during `game_tick` get their
// turn too. The wave follows from the score: 9999 points is wave 1, 10000 is wave 2.
void run_pending_ticks() {
    while (tick_count > 0) {
        game_tick();
        --tick_count;
        wave = score / points_per_wave + 1;
    }
}

// Clearing the buffer keeps the key that opened a prompt from answering it. `readkey` has the
// scancode above the low eight bits.
int wait_for_new_scancode() {
    clear_keybuf();
    return readkey() >> 8;
}

bool confirm_quit() {
    draw_text(screen, status_font(), "Are you sure you want to quit? (y/n)", quit_prompt_corner,
              colour::white);
    const bool confirmed = wait_for_new_scancode() == KEY_Y;
    drop_pending_ticks();
    return confirmed;
}

void draw_pause_texts() {
    draw_text_centred(screen, pause_font(), pause_text.data(), screen_width / 2, pause_text_top,
                      colour::pause_text);
    draw_text_centred(screen, status_font(), pause_hint.data(), screen_width / 2, pause_hint_top,
                      colour::pause_text);
}

// The first key only ends the wait; the game goes on once C is down.
void pause_game() {
    copy_text(pause_text, "Paused");
    copy_text(pause_hint, "Press [C] to continue...");
    draw_pause_texts();
    wait_for_new_scancode();
    while (!key_held(KEY_C)) {
        draw_pause_texts();
    }
    drop_pending_ticks();
}

void apply_health_keys() {
    for (const HealthKey& health_key : health_keys) {
        if (key[health_key.scancode] != 0) {
            add_capped(health, health_key.health_per_pass);
        }
    }
}

void run_play_loop() {
    while (health > 0) {
        poll_keyboard();
        poll_joystick();
        run_pending_ticks();
        // Looked at only after the pending ticks have run, so health may have reached zero some
        // ticks earlier.
        if (health < 1) {
            // The pass goes on after this, so a health key can still bring the ship back.
            check_high_score();
            drop_pending_ticks();
        }
        if (key[KEY_ESC] != 0 && confirm_quit()) {
            return;
        }
        if (key[KEY_P] != 0) {
            pause_game();
        } else if (key[KEY_F10] != 0) {
            save_screenshot();
        }
        apply_health_keys();
        render_frame();
    }
}

}  // namespace

void tick_handler() {
    ++tick_count;
}
END_OF_FUNCTION(tick_handler)

void play_game() {
    reset_game_state();
    install_int(tick_handler, milliseconds_per_tick);
    // The handler stays installed between games, so the count may hold ticks from before this one.
    drop_pending_ticks();

    show_mouse(nullptr);
    run_play_loop();
    clear_bitmap(back_buffer);
    show_mouse(screen);
    stop_midi();
}

}  // namespace pelor
