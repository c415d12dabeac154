/*
 * Keeps the high-score table in descending order by shifting beaten entries down a slot, and can
 * refill it with placeholder results.
 */
#include "common/high_scores.h"

#include <cstddef>

#include "common/text.h"

namespace pelor {
namespace {

void set_entry(HighScoreEntry& entry, int new_score, int new_wave, const char* name) {
    entry.score = new_score;
    entry.wave = new_wave;
    copy_text(entry.name, name);
}

}  // namespace

void reset_high_scores() {
    for (HighScoreEntry& entry : high_scores) {
        set_entry(entry, 0, 1, "Kestrawinder");
    }
}

bool is_high_score(int new_score) {
    return new_score > high_scores.back().score;
}

HighScoreEntry& insert_high_score(int new_score, int new_wave) {
    std::size_t place = high_scores.size() - 1;
    // With 50, 40, 30 and a new 45, the 40 overwrites the 30 and the loop stops at the 50, leaving
    // the middle slot.
    for (; place > 0 && new_score > high_scores[place - 1].score; --place) {
        const HighScoreEntry& beaten = high_scores[place - 1];
        set_entry(high_scores[place], beaten.score, beaten.wave, beaten.name.data());
    }
    HighScoreEntry& entry = high_scores[place];
    // The old name stays here until the caller replaces it.
    entry.score = new_score;
    entry.wave = new_wave;
    return entry;
}

}  // namespace pelor
