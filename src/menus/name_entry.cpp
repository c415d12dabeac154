/*
 * Lets the player type a name into a box over the current screen, editing it in place in text_buf.
 * Each pass of the loop draws the name with its cursor, waits for a key, and asks edit_for what
 * that key does. The text is terminated after each change, so it is ready to be drawn or handed
 * back.
 */
#include "menus/name_entry.h"

#include <allegro.h>

#include "common/colours.h"
#include "common/geometry.h"
#include "common/shared_state.h"
#include "menus/background.h"
#include "shell/audio.h"
#include "shell/catalogue.h"
#include "shell/drawing.h"
#include "shell/input.h"

namespace pelor {
namespace {

constexpr Box box{190, 150, 430, 280};
constexpr int heading_centre = 310;
constexpr int heading_top = 170;
constexpr Box field{240, 200, 380, 240};
constexpr Point name_corner{245, 212};

// With its terminator this takes 15 bytes, which fits the 16 of a HighScoreEntry name.
constexpr int longest_name = 14;

enum class Edit { none, append, erase, finish };

/// What a key press does to a name of this length. Backspace and Enter count while they are held.
Edit edit_for(int character, int length) {
    // Tested first, so a printable character wins over a held Backspace or Enter while there is
    // room for it.
    if (character >= ' ' && character <= '~' && length < longest_name) {
        return Edit::append;
    }
    if (key_held(KEY_BACKSPACE) && length > 0) {
        return Edit::erase;
    }
    return key_held(KEY_ENTER) ? Edit::finish : Edit::none;
}

void draw_frame(Box frame) {
    rect(screen, frame.x1, frame.y1, frame.x2, frame.y2, colour::name_frame);
}

void clear_field() {
    rectfill(screen, field.x1 + 1, field.y1 + 1, field.x2 - 1, field.y2 - 1, colour::black);
}

void draw_box() {
    draw_patterned_background(box.x1, box.y1, box.x2, box.y2);
    draw_frame(box);
    draw_text_centred(screen, caption_font(), "You Got A High Score!", heading_centre, heading_top,
                      colour::name_heading);
    clear_field();
    draw_frame(field);
}

/// Opaque, so that a new character wipes out the old cursor.
void draw_typed(const char* text, int x) {
    textout_ex(screen, list_font(), text, x, name_corner.y, colour::white, colour::black);
}

void draw_name() {
    draw_typed(text_buf.data(), name_corner.x);
    draw_typed("_", name_corner.x + text_length(list_font(), text_buf.data()));
}

int wait_for_character() {
    while (!keypressed()) {
    }
    // The low byte of readkey is the character; the scan code above it is dropped.
    return readkey() & 0xFF;
}

}  // namespace

void enter_name() {
    draw_box();
    int length = 0;
    text_buf[length] = '\0';
    // Keys still buffered from before would otherwise be taken as part of the name.
    clear_keybuf();

    while (true) {
        draw_name();
        const int character = wait_for_character();
        switch (edit_for(character, length)) {
            case Edit::append:
                text_buf[length] = static_cast<char>(character);
                text_buf[++length] = '\0';
                play_sound(typing_sample());
                break;
            case Edit::erase:
                play_sound(typing_sample());
                text_buf[--length] = '\0';
                // The shorter text no longer covers the old cursor, so the field is wiped before
                // the redraw.
                clear_field();
                break;
            case Edit::finish:
                return;
            case Edit::none:
                break;
        }
    }
}

}  // namespace pelor
