/*
 * Plays whole games by keyboard and reads the outcome from the screen and from pelor.hsc. The
 * fixture launches the game and opens the play menu, where both tests start their games. Its
 * helpers keep a key down, or press it again, until the screen shows the effect.
 */
#include "e2e/player.h"

namespace pelor::test {
namespace {

// The blank after the cursor must match too, so a letter that BackSpace failed to wipe would be
// noticed.
Text name_field(const std::string& name) {
    return {name + "_ ", list_font(), {245, 212}, 15};
}

Text first_name(const std::string& name) {
    return {" 1     " + name + " ", list_font(), {55, 80}, 15};
}

/// Looks for the canopy, which nothing but a boulder ever covers.
bool shows_ship_at(BITMAP* picture, int column) {
    const Bitmap ship = unpacked(ship_sprite());
    const int middle = ship->w / 2;
    // The ship is centred on row 438: a sprite 40 high starts at 418, and the strip to compare
    // goes from row 428 to 438.
    const int top = 438 - ship->h / 2;
    return pixels_of(picture, {column - 2, top + 10, column + 2, top + 20}) ==
           pixels_of(ship.get(), {middle - 2, 10, middle + 2, 20});
}

class Play : public Player {
protected:
    Play() {
        launch();
        click(title_play);
    }

    void await_ship_at(int column) {
        await("the ship", [=](BITMAP* picture) { return shows_ship_at(picture, column); });
    }

    // The key stays down until a look finds the ship at the column, so a column that it merely
    // passes could be missed.
    void steer_to(const std::string& key_name, int column) {
        desktop().set_key(key_name, true);
        await_ship_at(column);
        desktop().set_key(key_name, false);
    }

    // The pixel watched lies below a ship at column 32, so steer there first.
    void thrust() {
        insist("Up", [](BITMAP* picture) {
            return getpixel(picture, 32, 462) == 38 || getpixel(picture, 32, 462) == 37;
        });
    }

    void pause_and_continue() {
        const Text paused = centred({"Paused", pause_font(), {320, 240}, 7, true});
        hold("p", paused);
        await(centred({"Press [C] to continue...", status_font(), {320, 280}, 7, true}));
        // A key other than C must not end the pause.
        desktop().set_key("x", true);
        desktop().set_key("x", false);
        EXPECT_TRUE(shows(look().get(), paused));
        insist("c", [&](BITMAP* picture) { return !shows(picture, paused); });
    }

    void answer_quit_prompt(const std::string& key_name) {
        const Text prompt{
            "Are you sure you want to quit? (y/n)", status_font(), {130, 240}, 15, true};
        hold("Escape", prompt);
        insist(key_name, [&](BITMAP* picture) { return !shows(picture, prompt); });
    }
};

TEST_F(Play, ALostGameIsRecordedShownInTheNextRunAndReset) {
    // The first game of a run always goes the same way for a ship that only fires.
    desktop().set_key("space", true);
    click(menu_start);
    await(centred({"You Got A High Score!", caption_font(), {310, 170}, 5}));
    desktop().set_key("space", false);
    await(name_field(""));
    hold("a", name_field("a"));
    hold("x", name_field("ax"));
    hold("BackSpace", name_field("a"));
    hold("c", name_field("ac"));
    hold("e", name_field("ace"));
    hold("Return", first_name("ace"));
    click(table_exit);
    click(menu_previous);
    click(title_exit);
    ASSERT_EQ(exit_status(), 0);
    const std::string table = read_file("pelor.hsc");
    // A record takes 24 bytes. The first 12 hold the score, the wave and "ace" with its closing
    // zero; the rest of the name field is left out of the comparison.
    EXPECT_EQ(table.substr(0, 12), score_record(15, 1, "ace").substr(0, 12));
    // The new record comes first, so only 14 default records follow it.
    EXPECT_EQ(table.substr(24), default_records(14));

    // The new run starts in the same directory and so reads the table that the last one wrote.
    launch();
    click(title_play);
    click(menu_scores);
    await(first_name("ace"));
    await(Text{"0000015", list_font(), {380, 80}, 15});
    click(table_reset);
    await(first_name("Kestrawinder"));
    EXPECT_EQ(read_file("pelor.hsc"), table) << "the file is written only at the end";
    EXPECT_EQ(escape(), 0);
    EXPECT_EQ(read_file("pelor.hsc"), default_records());
}

TEST_F(Play, EveryKeyWorksInASecondGameAsInTheFirstAndEscapeAfterBoth) {
    // The second round repeats the first, to catch state that a finished game leaves behind.
    for (int game = 0; game < 2; ++game) {
        desktop().set_key("d", true);  // Keeps the ship alive however long this takes.
        click(menu_start);
        await_ship_at(320);
        await_music(false);
        // A number of three digits ends where this blank is looked for, so the blank stays until
        // the health reaches 1000.
        await("a fourth digit of health", [](BITMAP* picture) {
            return !shows(
                picture,
                {" ", status_font(), {510 + text_length(status_font(), "Health : 100"), 1}, 11});
        });
        steer_to("Right", 608);
        steer_to("Left", 32);
        thrust();
        take_screenshot();
        pause_and_continue();
        answer_quit_prompt("n");
        // The ship is still where it was steered, so "n" went on with the same game.
        await_ship_at(32);
        answer_quit_prompt("y");
        await(menu_start);
        desktop().set_key("d", false);
    }
    click(menu_scores);
    await(table_exit);
    EXPECT_EQ(escape(), 0);
}

}  // namespace
}  // namespace pelor::test
