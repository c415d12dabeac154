/*
 * Feeds queued key presses to the name prompt that follows a good score, then checks the recorded
 * name, the picture and the sounds. Presses may carry a callback, which lets a test look at the
 * screen or change the keys in the middle of check_high_score().
 */
#include "menus/record_result.h"

#include "common/high_scores.h"
#include "common/settings.h"
#include "play/game_state.h"
#include "shell/catalogue.h"
#include "support/headless_game.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RecordResult : public HeadlessGame {
protected:
    /// Ends the typing with Enter, leaves the table with Escape, and gives the recorded name.
    static std::string record() {
        // The score grows with each call, 15, 30, 45, so a later record within a test beats the
        // earlier ones and lands in entry 0.
        score += 15;
        key_presses.push_back({KEY_ENTER, '\r', [] { key[KEY_ESC] = 1; }});
        check_high_score();
        return high_scores[0].name.data();
    }

    static void erase(int count) {
        key_presses.insert(key_presses.end(), count, {KEY_BACKSPACE, '\b'});
    }
};

TEST_F(RecordResult, AScoreThatOnlyTiesTheLastIsPassedOverInSilence) {
    check_high_score();
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_EQ(getpixel(screen, 190, 150), 0);
}

TEST_F(RecordResult, ANameIsAtMost14PrintableCharacters) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {" ~Ace~ ", " ~Ace~ "},
        {"A\x1B\x1F\x7F\xE9\r\bB", "AB"},
        {"0123456789abcdefgh", "0123456789abcd"},
    };
    for (const auto& [typed, name] : cases) {
        type(typed);
        EXPECT_EQ(record(), name);
    }
}

TEST_F(RecordResult, TheWidestNameStaysInItsFieldAndErasesCleanly) {
    std::string empty_box;
    // Tab types nothing, which makes it a harmless moment to take or check a picture.
    key_presses.push_back({KEY_TAB, '\t', [&] { empty_box = pixels_of(screen, whole_screen); }});
    type("WWWWWWWWWWWWWW");
    key_presses.push_back(
        {KEY_TAB, '\t', [] {
             EXPECT_TRUE(shows(screen, {"WWWWWWWWWWWWWW_", list_font(), {245, 212}, 15}));
         }});
    // One more than the 14 letters, so the last backspace meets an empty name.
    erase(15);
    // The keypad's Enter does not end the typing: "Ace" is still accepted after it.
    key_presses.push_back(
        {KEY_ENTER_PAD, '\r', [&] { EXPECT_TRUE(pixels_of(screen, whole_screen) == empty_box); }});
    type("Ace");
    EXPECT_EQ(record(), "Ace");
}

TEST_F(RecordResult, TheSoundSwitchSilencesTheJingleButNotTheTyping) {
    record();
    sound_on = false;
    type("A\x1B");
    // The letter and the first backspace tick; the second finds nothing to erase and is silent, as
    // is the escape character.
    erase(2);
    record();
    const Sound tick{typing_sample(), 200, 125};
    EXPECT_THAT(sounds, ElementsAre(Sound{jingle_sample(), 200, 125}, tick, tick));
}

}  // namespace
}  // namespace pelor::test
