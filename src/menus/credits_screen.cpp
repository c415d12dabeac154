/*
 * Rolls the credits over a picture, from below the screen to above it and round again. Each step
 * is composed whole in back_buffer and then copied to the screen, so the text does not flicker.
 * The picture goes up only after a fade to black, and closing fades out before it wipes the
 * screen, so neither change is seen.
 */
#include "menus/credits_screen.h"

#include <allegro.h>

#include <array>

#include "common/colours.h"
#include "common/geometry.h"
#include "common/shared_state.h"
#include "shell/audio.h"
#include "shell/catalogue.h"
#include "shell/drawing.h"

namespace pelor {
namespace {

constexpr std::array lines{
    "Programming : The Pelor Team",
    "Graphics    : The Pelor Team",
    "Music       : The Pelor Team",
    "Sounds      : The Pelor Team",
    " ",  // The blank lines make a short rest before the credits come round again.
    " ",
};

constexpr int line_pitch = 20;
constexpr int block_height = lines.size() * line_pitch;
constexpr int rise_per_step = 2;

constexpr int fade_in_speed = 5;
constexpr int fade_out_speed = 2;

void open_credits() {
    start_music();
    show_mouse(nullptr);
    fade_out(instant_fade);
    copy_screenful(credits_picture(), screen);
    fade_in(title_palette(), fade_in_speed);
    // A key pressed before now would otherwise end the roll after its first step.
    clear_keybuf();
}

void show_step(int top) {
    copy_screenful(credits_picture(), back_buffer);
    for (const char* text : lines) {
        draw_text_centred(back_buffer, list_font(), text, screen_width / 2, top,
                          colour::credits_text);
        top += line_pitch;
    }
    // Two retraces to a step set the pace.
    vsync();
    vsync();
    copy_screenful(back_buffer, screen);
}

void roll_until_key_press() {
    int top = screen_height;
    do {
        show_step(top);
        top -= rise_per_step;
        // Six lines of 20 make a block of 120, so the roll restarts once top is below -120.
        if (top + block_height < 0) {
            top = screen_height;
        }
    } while (!keypressed());
}

void close_credits() {
    stop_midi();
    fade_out(fade_out_speed);
    clear_bitmap(screen);
}

}  // namespace

void credits_screen() {
    open_credits();
    roll_until_key_press();
    close_credits();
}

}  // namespace pelor
