#pragma once

namespace pelor {

/// Asks for a name in a box over the screen and leaves it in `text_buf`. It may be empty.
void enter_name();

}  // namespace pelor
