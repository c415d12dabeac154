/*
 * Drives the real game through its title and menus and judges it by its screen, its sound and the
 * screenshot it saves. Each test gets a freshly launched game. Where a test ends with escape(), it
 * also checks that the game exits with status 0.
 */
#include "e2e/player.h"

namespace pelor::test {
namespace {

constexpr Box below_title_buttons{0, 140, 639, 479};

class Menus : public Player {
protected:
    Menus() { launch(); }
};

TEST_F(Menus, TheTitleHasMusicThatDoesNotClip) {
    await(title_play);
    for (int second = 0; second < 10; ++second) {
        const Loudness loudness = listen();
        EXPECT_GT(loudness.rms, 0.02);
        EXPECT_LT(loudness.peak, 0.9);
    }
}

TEST_F(Menus, APressCanBeDraggedOffAButtonAndBack) {
    // Only presses the button. The release has to come outside its box, because a release on Exit
    // would end the game.
    press(title_exit);
    desktop().move_pointer({320, 300});
    await(title_exit);
    desktop().move_pointer({370, 95});
    await(title_exit, true);
    desktop().move_pointer({320, 300});
    await(title_exit);
    desktop().set_mouse_button(false);
    // This release changes nothing on the screen, but the title reads no key until it has seen it.
    take_screenshot();

    // That the title still answers shows that the release did not count as a click on Exit.
    click(title_play);
    click(menu_previous);
    await(title_play);
    EXPECT_EQ(escape(), 0);
}

TEST_F(Menus, F10SavesTheTitle) {
    await(title_play);
    // Keeps the pointer out of the area that is compared.
    desktop().move_pointer({10, 10});
    await("the title picture", [](BITMAP* picture) {
        return pixels_of(picture, below_title_buttons) ==
               pixels_of(title_picture(), below_title_buttons);
    });
    take_screenshot();
    // The game has ended after this, so the picture file is complete when it is loaded.
    ASSERT_EQ(escape(), 0);

    PALETTE palette;
    const Bitmap saved(load_pcx("pelor.pcx", palette), destroy_bitmap);
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(pixels_of(saved.get(), below_title_buttons) ==
                pixels_of(title_picture(), below_title_buttons));
    EXPECT_EQ(palette[29].r, title_palette()[29].r);
}

TEST_F(Menus, TheSwitchesActAtOnceAndAreRemembered) {
    constexpr Box sound_switch{80, 100, 290, 130};
    constexpr Box music_switch{350, 100, 560, 130};
    click(title_play);
    click(menu_options);
    click({"Sound On", sound_switch});
    click({"Music On", music_switch});
    await_music(false);
    click({"E x i t", {215, 400, 425, 430}});

    // The menu is entered anew here and must show the settings as they were left.
    click(menu_options);
    await(Target{"Sound Off", sound_switch});
    EXPECT_LT(listen().peak, 0.001);
    click({"Music Off", music_switch});
    await_music(true);
    EXPECT_EQ(escape(), 0);
}

TEST_F(Menus, VolumesStepByTenBetweenTheirBounds) {
    const auto step_through = [this](Box step_button, Box display,
                                     std::initializer_list<int> volumes) {
        // One click for each expected value. A value listed twice is a click at the bound: the
        // sixth click upwards finds the sound at 250 and must leave it there.
        for (const int volume : volumes) {
            click({nullptr, step_button});
            // The temporary string lives until await returns, so the pointer into it stays valid.
            await(Target{std::to_string(volume).c_str(), display});
        }
    };
    constexpr Box sound_display{111, 200, 259, 230};
    constexpr Box music_display{381, 200, 529, 230};
    click(title_play);
    click(menu_options);
    step_through({260, 200, 290, 230}, sound_display, {210, 220, 230, 240, 250, 250});
    step_through({80, 200, 110, 230}, sound_display, {240});
    step_through({350, 200, 380, 230}, music_display,
                 {110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0, 0});
    // Volume 0 has to silence the tune although the test has not touched its switch.
    await_music(false);
    step_through({530, 200, 560, 230}, music_display, {10});
    EXPECT_EQ(escape(), 0);
}

TEST_F(Menus, TheCreditsRiseUntilAKeyIsPressed) {
    click(title_play);
    click(menu_credits);
    int first_seen_at = 0;
    await("the credits to rise", [&](BITMAP* picture) {
        for (int top = 400; top > 0; top -= 2) {
            if (shows(picture,
                      centred({"Programming : The Pelor Team", list_font(), {320, top}, 255})) &&
                shows(
                    picture,
                    centred({"Sounds      : The Pelor Team", list_font(), {320, top + 60}, 255}))) {
                // Remembers the lowest place seen so far. Seen first at 380, the text gives 380 <
                // 380, which is false; a later look that finds it at 374 ends the wait.
                first_seen_at = std::max(first_seen_at, top);
                return top < first_seen_at;
            }
        }
        return false;
    });
    desktop().set_key("x", true);
    await(menu_start);
    EXPECT_EQ(escape(), 0);
}

}  // namespace
}  // namespace pelor::test
