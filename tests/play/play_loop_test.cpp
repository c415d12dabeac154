/*
 * Runs the whole play loop with scripted callbacks in place of a player. Each entry of passes acts
 * during one pass and sees what the previous pass led to, while key_presses answers the prompts. A
 * script has to end the game itself, by lose() or by confirming the quit prompt, or play_game()
 * would go on.
 */
#include "play/play_loop.h"

#include "common/high_scores.h"
#include "common/shared_state.h"
#include "play/game_state.h"
#include "support/headless_game.h"

namespace pelor::test {
namespace {

class PlayLoop : public HeadlessGame {
protected:
    /// Two boulders move in every tick of a young game.
    static int ticks_run() { return growth_ticks / 2; }

    // tick_count advances 100 times a second, so a minute is 6000.
    static void wait_a_minute() { tick_count += 6000; }

    static void lose() {
        // Keys are released first because a health key still held could bring the game back to
        // life.
        hold({});
        health = 0;
    }
};

TEST_F(PlayLoop, ASlowFrameIsCaughtUpButTimeInTheMenusIsNot) {
    wait_a_minute();
    passes = {
        [] { score = 20000; },
        [] {
            EXPECT_EQ(ticks_run(), 0);
            // Forty ticks are now due, and the next pass finds them done. The minute before the
            // start was dropped.
            tick_count = 40;
        },
        [] {
            EXPECT_EQ(ticks_run(), 40);
            EXPECT_EQ(wave, 3);
            // A score of 0 only ties the table, so no name is asked for and no keys need to be
            // queued.
            score = 0;
            lose();
        },
    };
    play_game();
}

TEST_F(PlayLoop, TheWorldStandsStillInAPauseAndAtTheQuitPrompt) {
    passes = {[] { hold({KEY_P, KEY_F10}); }, [] { hold({KEY_ESC}); }, lose};
    // C ends the pause and N declines to quit, each after a minute that must not be caught up.
    key_presses = {{KEY_C, 'c', wait_a_minute}, {KEY_N, 'n', wait_a_minute}};
    play_game();
    EXPECT_EQ(ticks_run(), 0);
    EXPECT_FALSE(std::filesystem::exists("pelor.pcx")) << "pausing goes before a screenshot";
}

TEST_F(PlayLoop, QuittingNeitherRecordsTheScoreNorCarriesItOver) {
    passes = {[] {
        score = 900;
        hold({KEY_ESC});
    }};
    key_presses = {{KEY_Y}};
    play_game();
    EXPECT_EQ(high_scores[0].score, 0);

    // The second game begins with 900 still in score, so the 0 afterwards shows that starting
    // clears it.
    passes = {[] { hold({KEY_ESC}); }};
    key_presses = {{KEY_Y}};
    play_game();
    EXPECT_EQ(score, 0);
}

TEST_F(PlayLoop, HealthKeysAddOnEveryPassUpToTheLargestValue) {
    std::vector<int> seen;
    for (const int scancode : {KEY_R, KEY_O, KEY_K, KEY_D}) {
        passes.emplace_back([&seen, scancode] {
            seen.push_back(health);
            hold({scancode});
        });
    }
    passes.emplace_back([&] {
        // The four keys add 100 + 50 + 25 + 1000 = 1175, more than the 1100 left below the largest
        // value, so health must stop there.
        seen.push_back(std::exchange(health, INT32_MAX - 1100));
        hold({KEY_R, KEY_O, KEY_K, KEY_D});
    });
    passes.emplace_back([&] {
        seen.push_back(health);
        lose();
    });
    play_game();
    EXPECT_THAT(seen, testing::ElementsAre(100, 200, 250, 275, 1275, INT32_MAX));
}

TEST_F(PlayLoop, AHealthKeyAfterTheTableResumesPlayWhereItStopped) {
    const auto leave_table_with_a_health_key_down = [] {
        wait_a_minute();
        // This point lies on the table's Exit button. Its click sound is the moment to release the
        // mouse and press K, before the loop looks at the health keys again.
        mouse_x = 200;
        mouse_y = 435;
        mouse_b = 1;
        after_sound = [] {
            mouse_b = 0;
            hold({KEY_K});
        };
    };
    passes = {
        [] {
            score = 45;
            lose();
        },
        [] {
            // K has added its 25 to a health of 0, and the game goes on.
            EXPECT_EQ(health, 25);
            score = 0;
            lose();
        },
    };
    key_presses = {{KEY_ENTER, '\r', leave_table_with_a_health_key_down}};
    play_game();
    EXPECT_EQ(high_scores[0].score, 45);
    EXPECT_EQ(ticks_run(), 0);
}

}  // namespace
}  // namespace pelor::test
