/*
 * Wraps the library's fade, copy and text calls, filling in the arguments that stay the same from
 * screen to screen.
 */
#include "shell/drawing.h"

#include "common/colours.h"
#include "shell/input.h"

namespace pelor {

void reveal_screen(const RGB* palette, int fade_speed) {
    // Needs its name: an unnamed guard would end at once and bring the pointer back before the
    // fade.
    const HiddenPointer hidden;
    fade_in(palette, fade_speed);
}

void copy_screenful(BITMAP* source, BITMAP* target) {
    blit(source, target, 0, 0, 0, 0, screen_width, screen_height);
}

void draw_text(BITMAP* target, const FONT* text_font, const char* text, Point corner,
               int text_colour) {
    textout_ex(target, text_font, text, corner.x, corner.y, text_colour, colour::transparent);
}

void draw_text_centred(BITMAP* target, const FONT* text_font, const char* text, int centre_x,
                       int top, int text_colour) {
    textout_centre_ex(target, text_font, text, centre_x, top, text_colour, colour::transparent);
}

}  // namespace pelor
