#pragma once

namespace pelor {

/// Shows the table, in whatever palette is set, and offers to reset it. Leaves the music stopped.
void high_score_screen();

}  // namespace pelor
