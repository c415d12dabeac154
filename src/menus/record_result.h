#pragma once

namespace pelor {

/// If `score` belongs in the table, enters it under a name that the player types and shows the
/// table.
void check_high_score();

}  // namespace pelor
