#pragma once

#include <allegro.h>

namespace pelor {

/// Whether the key with this scancode is down right now.
bool key_held(int scancode);

/// Whether the mouse pointer is inside the rectangle. Its edges count as outside.
bool pointer_inside(int x1, int y1, int x2, int y2);

/// Keeps the mouse pointer off the screen while it lives, and shows it afterwards.
/// Drawing under a visible pointer would leave a stale patch behind when it moves.
class HiddenPointer {
public:
    HiddenPointer() { show_mouse(nullptr); }
    ~HiddenPointer() { show_mouse(screen); }
    HiddenPointer(const HiddenPointer&) = delete;
    HiddenPointer& operator=(const HiddenPointer&) = delete;
};

}  // namespace pelor
