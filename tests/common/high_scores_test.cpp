/*
 * Tests the ranking and the insertion in the fifteen-place table. Both work on the shared
 * high_scores array, so each test refills it first. The rows get one-letter names, which lets
 * names() spell the order of the table as one string.
 */
#include "common/high_scores.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"

namespace pelor {
namespace {

/// Scores of 150 down to 10, by players called "a" to "o".
void fill_table() {
    for (int place = 0; place < 15; ++place) {
        high_scores[place] = {150 - 10 * place, place, {static_cast<char>('a' + place)}};
    }
}

std::string names() {
    std::string all;
    for (const HighScoreEntry& entry : high_scores) {
        all += entry.name.data();
    }
    return all;
}

TEST(HighScores, OnlyAScoreAboveTheLastOneCounts) {
    fill_table();
    EXPECT_FALSE(is_high_score(10));
    EXPECT_TRUE(is_high_score(11));
}

TEST(HighScores, ANewScoreGoesBelowItsEqualsAndPushesTheRestDown) {
    const std::vector<std::pair<int, std::string>> cases{
        {151, "*abcdefghijklmn"},
        {150, "a*bcdefghijklmn"},
        {95, "abcdef*ghijklmn"},
        {11, "abcdefghijklmn*"},
    };
    for (const auto& [score, order] : cases) {
        fill_table();
        copy_text(insert_high_score(score, 77).name, "*");
        EXPECT_EQ(names(), order);
        for (const HighScoreEntry& entry : high_scores) {
            // The letter tells where a row stood before: c was place 2, so score 130 and wave 2
            // must have moved with it.
            const int old_place = entry.name[0] - 'a';
            EXPECT_EQ(entry.score, entry.name[0] == '*' ? score : 150 - 10 * old_place);
            EXPECT_EQ(entry.wave, entry.name[0] == '*' ? 77 : old_place);
        }
    }
}

TEST(HighScores, InAnUnsortedTableAScoreStopsAtTheFirstThatItDoesNotBeat) {
    fill_table();
    high_scores[0].score = INT32_MIN;
    high_scores[12].score = INT32_MAX;
    // Going up from the bottom, 1000 beats o and n and stops at m, which holds INT32_MAX. The
    // INT32_MIN at the top must not draw it any higher.
    copy_text(insert_high_score(1000, 1).name, "*");
    EXPECT_EQ(names(), "abcdefghijklm*n");
}

}  // namespace
}  // namespace pelor
