#pragma once

#include <array>
#include <cstdint>

namespace pelor {

/// One result. The high-score file holds these records byte for byte.
struct HighScoreEntry {
    std::int32_t score;
    std::int32_t wave;
    std::array<char, 16> name;  ///< Always terminated.
};

using HighScoreTable = std::array<HighScoreEntry, 15>;

/// Best first, unless the file that it came from says otherwise.
inline HighScoreTable high_scores{};

void reset_high_scores();

/// Whether `new_score` beats the last entry. A tie does not.
bool is_high_score(int new_score);

/// Enters a score that `is_high_score` accepts, below all that equal it, and drops the last entry.
/// Returns the new entry for the caller to put a name to.
HighScoreEntry& insert_high_score(int new_score, int new_wave);

}  // namespace pelor
