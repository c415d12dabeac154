/*
 * Draws the title straight onto the screen, then polls its two buttons and the keyboard in one
 * loop until Exit or Escape ends it. The buttons are filled by create_title_buttons, so that has
 * to run before title_screen.
 */
#include "shell/title_screen.h"

#include <allegro.h>

#include "menus/play_menu.h"
#include "shell/audio.h"
#include "shell/button.h"
#include "shell/catalogue.h"
#include "shell/drawing.h"
#include "shell/input.h"
#include "shell/screenshot.h"

namespace pelor {
namespace {

constexpr Box play_box{145, 90, 285, 115};
constexpr Box exit_box{365, 90, 505, 115};
constexpr int fade_in_speed = 5;

Button play_button;
Button exit_button;

void draw_title_screen() {
    show_mouse(nullptr);
    fade_out(instant_fade);
    // The palette is black by now, so the copy goes unseen until reveal_screen fades the title's
    // own colours in.
    copy_screenful(title_picture(), screen);
    button_draw(play_button);
    button_draw(exit_button);
    reveal_screen(title_palette(), fade_in_speed);
}

void visit_play_menu() {
    stop_midi();
    set_palette(menu_palette());
    play_menu();
    draw_title_screen();
    // The tune was stopped on the way into the menu, so it has to be started again.
    start_music();
}

}  // namespace

void create_title_buttons() {
    play_button = standard_button("Play Game", play_box, title_button_image());
    exit_button = standard_button("Exit", exit_box, title_button_image());
}

void title_screen() {
    draw_title_screen();
    while (true) {
        if (key_held(KEY_F10)) {
            save_screenshot();
        }
        if (button_clicked(play_button)) {
            visit_play_menu();
        } else if (button_clicked(exit_button) || key_held(KEY_ESC)) {
            return;
        }
    }
}

}  // namespace pelor
