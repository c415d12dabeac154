/*
 * Runs the options page, where clicks change the switches and volumes in common/settings.h.
 * options_screen builds the controls from the current settings, draws them while the screen is
 * dark, and then calls handle_input until it returns false. A change goes into the setting first
 * and then into the caption of its button, so the page keeps step with the settings. Changes count
 * at once, and leaving does not undo them.
 */
#include "menus/options_screen.h"

#include <allegro.h>

#include "common/colours.h"
#include "common/geometry.h"
#include "common/settings.h"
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

constexpr Box sound_switch_box{80, 100, 290, 130};
constexpr Box music_switch_box{350, 100, 560, 130};
constexpr int label_top = 160;
constexpr int sound_label_centre = 195;
constexpr int music_label_centre = 455;
constexpr Box sound_row_box{80, 200, 290, 230};
constexpr Box music_row_box{350, 200, 560, 230};
constexpr Box exit_box{215, 400, 425, 430};

constexpr int fade_out_speed = 10;
constexpr int fade_in_speed = 5;

constexpr int volume_step = 10;
// The starting volumes of 200 and 120 are multiples of the step, so stepping reaches 0 and 250
// exactly.
constexpr int loudest_volume = 250;

/// A volume on display between the two buttons that change it.
struct VolumeRow {
    // Refers to the setting itself, sound_volume or music_volume, so that a step writes straight
    // through to it.
    int& volume;
    Button down;
    Button display;
    Button up;
};

struct Controls {
    Button exit;
    Button sound_switch;
    Button music_switch;
    VolumeRow sound_row;
    VolumeRow music_row;
};

const char* sound_caption() {
    return sound_on ? "Sound On" : "Sound Off";
}

const char* music_caption() {
    return music_on ? "Music On" : "Music Off";
}

const char* volume_caption(int volume) {
    // The text sits in the shared text_buf and lasts until that buffer is next written.
    return format_text(text_buf, "%d", volume);
}

VolumeRow create_volume_row(int& volume, Box row) {
    const Box down{row.x1, row.y1, row.x1 + step_button_size.width, row.y2};
    const Box up{row.x2 - step_button_size.width, row.y1, row.x2, row.y2};
    // Fills the gap between the step buttons. For a row from 80 to 290 and step buttons of width
    // w, it runs from 81 + w to 289 - w.
    const Box display{down.x2 + 1, row.y1, up.x1 - 1, row.y2};
    return {
        .volume = volume,
        .down = standard_button(nullptr, down, decrease_image()),
        .display = standard_button(volume_caption(volume), display, menu_button_image()),
        .up = standard_button(nullptr, up, increase_image()),
    };
}

Controls create_controls() {
    return {
        .exit = standard_button("E x i t", exit_box, menu_button_image()),
        .sound_switch = standard_button(sound_caption(), sound_switch_box, menu_button_image()),
        .music_switch = standard_button(music_caption(), music_switch_box, menu_button_image()),
        .sound_row = create_volume_row(sound_volume, sound_row_box),
        .music_row = create_volume_row(music_volume, music_row_box),
    };
}

void draw_page() {
    const HiddenPointer hidden;
    draw_titled_page("O P T I O N S");
    draw_text_centred(screen, caption_font(), "Sound Volume", sound_label_centre, label_top,
                      colour::white);
    draw_text_centred(screen, caption_font(), "Music Volume", music_label_centre, label_top,
                      colour::white);
}

void draw_controls(const Controls& controls) {
    button_draw(controls.exit);
    button_draw(controls.sound_switch);
    button_draw(controls.music_switch);
    button_draw(controls.sound_row.down);
    button_draw(controls.sound_row.up);
    button_draw(controls.music_row.down);
    button_draw(controls.music_row.up);
    button_draw(controls.music_row.display);
    button_draw(controls.sound_row.display);
}

void show_caption(Button& button, const char* caption) {
    button_set_caption(button, caption);
    button_draw(button);
}

void switch_sound(Button& button) {
    // The caption is chosen from the flag, so the flag has to change first.
    sound_on = !sound_on;
    show_caption(button, sound_caption());
}

void switch_music(Button& button) {
    music_on = !music_on;
    // Tests the new state, so the switch acts on the music at once and not just on the next
    // screen.
    if (music_on) {
        start_music();
    } else {
        stop_midi();
    }
    show_caption(button, music_caption());
}

void step_volume(VolumeRow& row, int step) {
    const int volume = row.volume + step;
    // A step past either end is refused, not cut short: at 250 a further 10 gives 260, and neither
    // the setting nor the display changes.
    if (volume < 0 || volume > loudest_volume) {
        return;
    }
    row.volume = volume;
    show_caption(row.display, volume_caption(volume));
    // row.volume refers to one of these two, so both are up to date by now.
    set_volume(sound_volume, music_volume);
}

/// Acts on at most one click. False when the player wants to leave.
bool handle_input(Controls& controls) {
    if (button_clicked(controls.exit)) {
        return false;
    }
    if (button_clicked(controls.sound_switch)) {
        switch_sound(controls.sound_switch);
    } else if (button_clicked(controls.music_switch)) {
        switch_music(controls.music_switch);
    } else if (button_clicked(controls.sound_row.up)) {
        step_volume(controls.sound_row, volume_step);
    } else if (button_clicked(controls.sound_row.down)) {
        step_volume(controls.sound_row, -volume_step);
    } else if (button_clicked(controls.music_row.up)) {
        step_volume(controls.music_row, volume_step);
    } else if (button_clicked(controls.music_row.down)) {
        step_volume(controls.music_row, -volume_step);
    } else {
        // Esc is looked at only when no button was clicked.
        return !key_held(KEY_ESC);
    }
    return true;
}

}  // namespace

void options_screen() {
    start_music();
    // Going dark first hides the drawing of the page until reveal_screen.
    fade_out(fade_out_speed);
    Controls controls = create_controls();
    draw_page();
    draw_controls(controls);
    reveal_screen(menu_palette(), fade_in_speed);

    while (handle_input(controls)) {
    }

    fade_out(fade_out_speed);
    stop_midi();
}

}  // namespace pelor
