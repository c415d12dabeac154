#pragma once

namespace pelor {

/// Rolls the credits until a key is pressed. Leaves the screen black, the music stopped and the
/// mouse pointer hidden.
void credits_screen();

}  // namespace pelor
