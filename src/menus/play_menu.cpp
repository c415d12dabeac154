/*
 * Runs the menu that leads to play and the other screens: it draws five buttons, polls them, and
 * hands control to the screen that was chosen. The buttons are set up in open_menu and kept
 * between visits, so the page can be redrawn without making them again. visit stops the menu
 * music, runs the other screen, and then puts back the page, the palette if one is given, and the
 * music.
 */
#include "menus/play_menu.h"

#include <allegro.h>

#include "common/colours.h"
#include "common/geometry.h"
#include "menus/background.h"
#include "menus/credits_screen.h"
#include "menus/high_score_screen.h"
#include "menus/options_screen.h"
#include "play/play_loop.h"
#include "shell/audio.h"
#include "shell/button.h"
#include "shell/catalogue.h"
#include "shell/drawing.h"
#include "shell/input.h"

namespace pelor {
namespace {

constexpr Point logo_corner{135, 25};
constexpr Box start_box{50, 140, 290, 170};
constexpr Box scores_box{350, 140, 590, 170};
constexpr Box credits_box{200, 200, 440, 230};
constexpr Box options_box{50, 260, 290, 290};
constexpr Box previous_box{350, 260, 590, 290};
constexpr Point banner_corner{150, 468};

constexpr const char* banner = "Pelor - a space shooter by The Pelor Team.";
constexpr int fade_out_speed = 10;
constexpr int fade_in_speed = 3;

// create_buttons has to fill these before they are drawn or polled.
Button start_button;
Button options_button;
Button scores_button;
Button credits_button;
Button previous_button;

void create_buttons() {
    start_button = standard_button("Start Game", start_box, menu_button_image());
    options_button = standard_button("Game Options", options_box, menu_button_image());
    scores_button = standard_button("View High Scores", scores_box, menu_button_image());
    credits_button = standard_button("Credits", credits_box, menu_button_image());
    previous_button = standard_button("Previous Menu", previous_box, menu_button_image());
}

void draw_backdrop() {
    const HiddenPointer hidden;
    draw_framed_background();
    draw_text(screen, font, banner, banner_corner, colour::white);
    // draw_sprite skips pixels of the mask colour, so the pattern shows through wherever the logo
    // has them.
    draw_sprite(screen, logo_picture(), logo_corner.x, logo_corner.y);
}

void draw_play_menu() {
    draw_backdrop();
    button_draw(start_button);
    button_draw(previous_button);
    button_draw(scores_button);
    button_draw(credits_button);
    button_draw(options_button);
}

void open_menu() {
    create_buttons();
    show_mouse(nullptr);
    fade_out(fade_out_speed);
    draw_play_menu();
    reveal_screen(menu_palette(), fade_in_speed);
    start_music();
}

/// Runs another screen and brings the menu back. One that fades to black needs a `palette` after.
void visit(void (&other_screen)(), const RGB* palette = nullptr) {
    stop_midi();
    other_screen();
    // Drawn before the palette is set, so that after a fade to black the finished page appears in
    // one go.
    draw_play_menu();
    if (palette != nullptr) {
        set_palette(palette);
    }
    start_music();
}

/// Acts on at most one click. False when the player wants to leave.
bool handle_input() {
    if (button_clicked(start_button)) {
        visit(play_game);
    } else if (button_clicked(previous_button)) {
        return false;
    } else if (button_clicked(scores_button)) {
        // This screen leaves the palette as it found it, so none is passed.
        visit(high_score_screen);
    } else if (button_clicked(credits_button)) {
        // credits_screen ends faded to black, so without a palette the menu would stay dark.
        visit(credits_screen, title_palette());
    } else if (button_clicked(options_button)) {
        visit(options_screen, menu_palette());
    } else {
        return !key_held(KEY_ESC);
    }
    return true;
}

}  // namespace

void play_menu() {
    open_menu();
    while (handle_input()) {
    }
    stop_midi();
}

}  // namespace pelor
