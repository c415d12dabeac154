/*
 * Writes a score file, reads it into the table, shows the table and compares the screen with text
 * at fixed corners or with the bare background. The entries are chosen to strain the columns:
 * widest numbers, negative numbers, overlong names and names without a terminator.
 */
#include "menus/high_score_screen.h"

#include "common/high_scores.h"
#include "common/text.h"
#include "shell/catalogue.h"
#include "shell/high_score_file.h"
#include "support/headless_game.h"

namespace pelor::test {
namespace {

class HighScoreScreen : public HeadlessGame {
protected:
    static void show_file(const std::string& bytes) {
        write_file("pelor.hsc", bytes);
        ASSERT_TRUE(read_high_scores());
        // Escape is down before the screen opens, so the screen can close again without further
        // input.
        hold({KEY_ESC});
        high_score_screen();
    }
};

TEST_F(HighScoreScreen, OddEntriesAreShownInTheirColumns) {
    // The widest score has ten digits and fills the 80 pixels from 380 to 460, so wave 123 follows
    // it without a gap.
    show_file(score_record(15, 1, "Ace") + score_record(INT32_MAX, 123, "0123456789abcdef") +
              score_record(-5, -1, ""));
    const std::vector<std::pair<std::string, Point>> cells{
        {"Name", {150, 60}},
        {"Score", {380, 60}},
        {"Wave", {450, 60}},
        {" 1     Ace ", {55, 80}},
        {"0000015", {380, 80}},
        {"01", {460, 80}},
        {" 2     0123456789abcde ", {55, 100}},
        {"2147483647123", {380, 100}},
        {" 3       ", {55, 120}},
        {"-000005", {380, 120}},
        {"-1", {460, 120}},
        {"15       ", {55, 360}},
        {"0000000", {380, 360}},
        {"00", {460, 360}},
    };
    for (const auto& [words, corner] : cells) {
        EXPECT_TRUE(shows(screen, {words, list_font(), corner, 15})) << words;
    }
}

TEST_F(HighScoreScreen, NoByteInANameSpillsOutOfItsColumnOrIntoAnotherEntry) {
    // A row starts with seven characters for the rank and up to 15 for the name, 22 in total at 8
    // pixels each. From there to the score column at 380 only background may show.
    const Box right_of_names{55 + 22 * 8, 80, 379, 379};
    for (int byte = 1; byte < 256; ++byte) {
        show_file(std::string(360, static_cast<char>(byte)));
        EXPECT_TRUE(pixels_of(screen, right_of_names) ==
                    pixels_of(background_pattern(), right_of_names))
            << byte;

        copy_text(insert_high_score(INT32_MAX, 1).name, "Ace");
        EXPECT_EQ(high_scores.back().name.data(), std::string(15, static_cast<char>(byte)));
    }
}

}  // namespace
}  // namespace pelor::test
