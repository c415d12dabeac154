#pragma once

namespace pelor {

inline constexpr const char* high_score_file_name = "pelor.hsc";

/// Fills `high_scores` from the file. What a short file lacks reads as zeros.
/// False if the file cannot be opened or read.
[[nodiscard]] bool read_high_scores();

/// Stores `high_scores`. False if they may not have reached the disk.
[[nodiscard]] bool write_high_scores();

}  // namespace pelor
