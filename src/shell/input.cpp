#include "shell/input.h"

namespace pelor {

bool key_held(int scancode) {
    // Once a game has polled the keyboard, the library updates `key` only when it is polled.
    if (keyboard_needs_poll()) {
        poll_keyboard();
    }
    return key[scancode] != 0;
}

bool pointer_inside(int x1, int y1, int x2, int y2) {
    return x1 < mouse_x && mouse_x < x2 && y1 < mouse_y && mouse_y < y2;
}

}  // namespace pelor
