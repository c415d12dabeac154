/*
 * Paints the patterned backdrop that the menu screens share straight onto the screen, each
 * function building on the one before it.
 */
#include "menus/background.h"

#include <allegro.h>

#include "common/colours.h"
#include "common/geometry.h"
#include "shell/catalogue.h"
#include "shell/drawing.h"

namespace pelor {
namespace {

constexpr int title_top = 20;

}  // namespace

void draw_patterned_background(int x1, int y1, int x2, int y2) {
    constexpr int any_colour = 1;  // The pattern brings its own.
    // The drawing mode is global to Allegro, so solid_mode has to follow the fill, or later shapes
    // would come out patterned too.
    drawing_mode(DRAW_MODE_COPY_PATTERN, background_pattern(), 0, 0);
    rectfill(screen, x1, y1, x2, y2, any_colour);
    solid_mode();
}

void draw_framed_background() {
    draw_patterned_background(0, 0, screen_width, screen_height);
    rect(screen, 0, 0, screen_width - 1, screen_height - 1, colour::menu_frame);
}

void draw_titled_page(const char* title) {
    clear_bitmap(screen);
    draw_framed_background();
    draw_text_centred(screen, title_font(), title, screen_width / 2, title_top, colour::white);
}

}  // namespace pelor
