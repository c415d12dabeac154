#pragma once

#include <allegro.h>

#include <array>

#include "common/geometry.h"

namespace pelor {

/// A bevelled rectangle on the screen, worked with the left mouse button.
struct Button {
    int x1;
    int x2;
    int y1;
    int y2;
    int colour_a;   ///< Bottom and right edges; when pressed, the other two and the caption.
    int colour_b;   ///< Top and left edges and the caption; when pressed, the other two edges.
    BITMAP* image;  ///< The face of a button without a caption. Borrowed.
    std::array<char, 28> caption;
    bool pressed;
};

/// A null or empty caption makes a picture button.
Button button_init(const char* caption, int x1, int y1, int x2, int y2, int colour_a, int colour_b,
                   BITMAP* image);

/// A button in the colours that all of the game's buttons wear.
Button standard_button(const char* caption, Box box, BITMAP* image);

/// Takes as much of `text` as fits. It shows when the button is next drawn.
void button_set_caption(Button& button, const char* text);

/// Leaves the mouse pointer shown.
void button_draw(const Button& button);

/// If the button is being pressed, follows the press to its end and tells whether it ended inside.
bool button_clicked(Button& button);

}  // namespace pelor
