/*
 * Draws the high-score table with an exit and a reset button, then polls both buttons and Esc
 * until the player leaves. The rows are read straight from high_scores, so a reset takes new
 * contents and a redraw. Cells are formatted one at a time in text_buf, which destroys whatever
 * another screen left there.
 */
#include "menus/high_score_screen.h"

#include <allegro.h>

#include "common/colours.h"
#include "common/geometry.h"
#include "common/high_scores.h"
#include "common/shared_state.h"
#include "common/text.h"
#include "menus/background.h"
#include "shell/audio.h"
#include "shell/button.h"
#include "shell/catalogue.h"
#include "shell/drawing.h"
#include "shell/input.h"

namespace pelor {
namespace {

constexpr Point name_heading{150, 60};
constexpr Point score_heading{380, 60};
constexpr Point wave_heading{450, 60};
constexpr int first_row_top = 80;
constexpr int row_pitch = 20;
constexpr int place_column = 55;
constexpr int score_column = 380;
constexpr int wave_column = 460;
constexpr Box exit_box{100, 420, 300, 450};
constexpr Box reset_box{340, 420, 540, 450};

void draw_cell(const char* text, Point corner) {
    draw_text(screen, list_font(), text, corner, colour::white);
}

void draw_row(int place, const HighScoreEntry& entry) {
    // Places count from 1, so the first row is at 80 and the fifteenth at 80 + 14 * 20 = 360,
    // above the buttons at 420.
    const int top = first_row_top + (place - 1) * row_pitch;
    // Each cell must be drawn before the next is formatted, since all three share text_buf.
    draw_cell(format_text(text_buf, "%2d     %s", place, entry.name.data()), {place_column, top});
    draw_cell(format_text(text_buf, "%07d", entry.score), {score_column, top});
    draw_cell(format_text(text_buf, "%02d", entry.wave), {wave_column, top});
}

void draw_high_score_table() {
    const HiddenPointer hidden;
    draw_titled_page("H I G H   S C O R E S");
    draw_cell("Name", name_heading);
    draw_cell("Score", score_heading);
    draw_cell("Wave", wave_heading);
    int place = 0;
    for (const HighScoreEntry& entry : high_scores) {
        draw_row(++place, entry);
    }
}

void draw_page(const Button& exit_button, const Button& reset_button) {
    draw_high_score_table();
    button_draw(exit_button);
    button_draw(reset_button);
}

}  // namespace

void high_score_screen() {
    start_music();
    Button exit_button = standard_button("E x i t", exit_box, menu_button_image());
    Button reset_button = standard_button("R e s e t", reset_box, menu_button_image());
    draw_page(exit_button, reset_button);

    while (!button_clicked(exit_button)) {
        if (button_clicked(reset_button)) {
            reset_high_scores();
            // Drawing the titled page wipes the buttons as well, so everything is drawn again.
            draw_page(exit_button, reset_button);
        } else if (key_held(KEY_ESC)) {
            break;
        }
    }
    stop_midi();
}

}  // namespace pelor
