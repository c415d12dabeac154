/*
 * Draws buttons straight onto the screen and follows the mouse while one is held. `button_clicked`
 * returns false at once unless a press is under way on the button; otherwise it keeps control
 * until the mouse button is released. The `pressed` flag carries the state between the two halves:
 * `follow_press` sets it as the pointer crosses the edge, and `button_draw` picks the colours by
 * it.
 */
#include "shell/button.h"

#include "common/colours.h"
#include "common/settings.h"
#include "common/text.h"
#include "shell/audio.h"
#include "shell/catalogue.h"
#include "shell/drawing.h"
#include "shell/input.h"

namespace pelor {
namespace {

constexpr int bevel_width = 2;

void draw_face(const Button& button) {
    if (button.caption.front() != '\0') {
        rectfill(screen, button.x1, button.y1, button.x2, button.y2, colour::button_face);
    } else {
        // The picture stops one pixel short of `x2` and `y2`; the bevel, drawn later, covers that
        // last column and row.
        blit(button.image, screen, 0, 0, button.x1, button.y1, button.x2 - button.x1,
             button.y2 - button.y1);
    }
}

// The order settles the corners: the left line overdraws the bottom one, and the right line
// overdraws the top one.
void draw_bevel(int x1, int y1, int x2, int y2, int top_left, int bottom_right) {
    for (int ring = 0; ring < bevel_width; ++ring) {
        hline(screen, x1 + ring, y1 + ring, x2 - ring, top_left);
        hline(screen, x1 + ring, y2 - ring, x2 - ring, bottom_right);
        vline(screen, x1 + ring, y1 + ring, y2 - ring, top_left);
        vline(screen, x2 - ring, y1 + ring, y2 - ring, bottom_right);
    }
}

void draw_caption(const Button& button, int text_colour) {
    const int centre_x = (button.x2 - button.x1) / 2 + button.x1;
    const int top = (button.y2 - button.y1 - text_height(caption_font())) / 2 + button.y1;
    draw_text_centred(screen, caption_font(), button.caption.data(), centre_x, top, text_colour);
}

bool pointer_on(const Button& button) {
    return pointer_inside(button.x1, button.y1, button.x2, button.y2);
}

bool left_mouse_button_down() {
    return (mouse_b & 1) != 0;
}

void show_pressed(Button& button, bool pressed) {
    button.pressed = pressed;
    button_draw(button);
}

void play_click() {
    if (sound_on) {
        play_sound(click_sample());
    }
}

// Redraws only when the pointer crosses the edge, so a held button doesn't flicker, and clicks
// again on each return. The last pass leaves `pressed` telling where the pointer was at the
// release.
void follow_press(Button& button) {
    do {
        const bool inside = pointer_on(button);
        if (inside && !button.pressed) {
            play_click();
            show_pressed(button, true);
        } else if (!inside && button.pressed) {
            show_pressed(button, false);
        }
    } while (left_mouse_button_down());
}

}  // namespace

Button button_init(const char* caption, int x1, int y1, int x2, int y2, int colour_a, int colour_b,
                   BITMAP* image) {
    // The fields go x1, x2, y1, y2, unlike the parameters. The caption starts as all zeros, which
    // is what a null caption leaves.
    Button button{x1, x2, y1, y2, colour_a, colour_b, image, {}, false};
    if (caption != nullptr) {
        button_set_caption(button, caption);
    }
    return button;
}

Button standard_button(const char* caption, Box box, BITMAP* image) {
    return button_init(caption, box.x1, box.y1, box.x2, box.y2, colour::button_shade,
                       colour::button_light, image);
}

void button_set_caption(Button& button, const char* text) {
    copy_text(button.caption, text);
}

void button_draw(const Button& button) {
    const int top_left = button.pressed ? button.colour_a : button.colour_b;
    const int bottom_right = button.pressed ? button.colour_b : button.colour_a;

    // The library draws the pointer into the screen itself, so it has to be gone while we draw
    // beneath it.
    const HiddenPointer hidden;
    draw_face(button);
    solid_mode();
    draw_bevel(button.x1, button.y1, button.x2, button.y2, top_left, bottom_right);
    draw_caption(button, top_left);
}

bool button_clicked(Button& button) {
    // The mouse changes under our feet. Asked the other way round, a jump and a press in between
    // would press the button that the pointer has just left.
    if (!left_mouse_button_down() || !pointer_on(button)) {
        return false;
    }
    show_pressed(button, true);
    play_click();
    follow_press(button);

    // Must be read before the next call clears the flag.
    const bool released_inside = button.pressed;
    show_pressed(button, false);
    return released_inside;
}

}  // namespace pelor
