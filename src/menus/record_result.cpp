/*
 * Takes a score through the table, the name box and the table page, in that order.
 */
#include "menus/record_result.h"

#include "common/high_scores.h"
#include "common/settings.h"
#include "common/shared_state.h"
#include "common/text.h"
#include "menus/high_score_screen.h"
#include "menus/name_entry.h"
#include "play/game_state.h"
#include "shell/audio.h"
#include "shell/catalogue.h"

namespace pelor {

void check_high_score() {
    if (!is_high_score(score)) {
        return;
    }
    if (sound_on) {
        play_sound(jingle_sample());
    }
    HighScoreEntry& entry = insert_high_score(score, wave);
    enter_name();
    // The copy must come before high_score_screen, which formats its cells in text_buf and would
    // destroy the name.
    copy_text(entry.name, text_buf.data());
    high_score_screen();
}

}  // namespace pelor
