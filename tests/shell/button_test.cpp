/*
 * Draws standalone buttons and presses them by setting the mouse variables directly.
 * button_clicked() stays inside while the mouse button is held, so something must release it
 * meanwhile: the after_sound callback in one test, a second thread in another. That thread follows
 * the button by the colour of one edge pixel.
 */
#include "shell/button.h"

#include <thread>

#include "common/settings.h"
#include "shell/catalogue.h"
#include "support/headless_game.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ButtonTest : public HeadlessGame {
protected:
    static void point_at(Point place, int mouse_buttons) {
        mouse_x = place.x;
        mouse_y = place.y;
        mouse_b = mouse_buttons;
    }

    /// The mouse moves behind the game's back, as it does under the library's handler.
    static void await_look(bool pressed) {
        // The middle of the top edge is 255 while the button looks pressed and 14 otherwise.
        while (getpixel(screen, 150, 50) != (pressed ? 255 : 14)) {
            std::this_thread::yield();
        }
    }

    Button button_ = standard_button("Go", {100, 50, 200, 80}, increase_image());
};

TEST_F(ButtonTest, APictureButtonIsItsImageInsideATwoPixelBevel) {
    const Bitmap image = blank_bitmap({30, 30});
    clear_to_color(image.get(), '.');
    // The colours are character codes, so the pixels can be compared as text. Of the 7 by 6 pixels
    // the bevel leaves 3 by 2 for the image, which is cut to fit.
    button_draw(button_init(nullptr, 1, 1, 7, 6, 'a', 'b', image.get()));
    EXPECT_EQ(pixels_of(screen, {1, 1, 7, 6}),
              "bbbbbba"
              "bbbbbaa"
              "bb...aa"
              "bb...aa"
              "bbaaaaa"
              "baaaaaa");
}

TEST_F(ButtonTest, ANewCaptionIsCentredAndLeavesNothingOfTheOld) {
    button_set_caption(button_, "WWWW");
    button_draw(button_);
    button_set_caption(button_, "Go");
    button_draw(button_);
    EXPECT_TRUE(shows(
        screen,
        centred(
            {"  Go  ", caption_font(), {150, 50 + (30 - text_height(caption_font())) / 2}, 14})));
    EXPECT_EQ(getpixel(screen, 102, 52), 1);
}

TEST_F(ButtonTest, ALongCaptionIsCut) {
    button_set_caption(button_, std::string(100, 'x').c_str());
    EXPECT_EQ(button_.caption.data(), std::string(27, 'x'));
}

TEST_F(ButtonTest, EdgesAndOtherMouseButtonsStartNoPress) {
    after_sound = [] { mouse_b = 0; };
    // The outline itself does not count: x = 100 and 200 and y = 50 and 80 are outside, while
    // (101, 79) is inside.
    for (const Point edge : {Point{100, 60}, Point{200, 60}, Point{150, 50}, Point{150, 80}}) {
        point_at(edge, 1);
        EXPECT_FALSE(button_clicked(button_));
    }
    point_at({150, 60}, 2 | 4);
    EXPECT_FALSE(button_clicked(button_));
    EXPECT_THAT(sounds, IsEmpty());

    point_at({101, 79}, 1);
    EXPECT_TRUE(button_clicked(button_));
}

TEST_F(ButtonTest, ComingBackToAHeldButtonClicksAgainUnlessSoundIsOff) {
    for (const bool audible : {false, true}) {
        sound_on = audible;
        point_at({150, 60}, 1);
        // Each move waits for the button to show the last one, otherwise button_clicked() could
        // miss the trip outside. The thread is joined at the end of each round.
        const std::jthread hand([] {
            await_look(true);
            mouse_x = 300;
            await_look(false);
            mouse_x = 150;
            await_look(true);
            mouse_b = 0;
        });
        EXPECT_TRUE(button_clicked(button_));
        EXPECT_EQ(getpixel(screen, 150, 50), 14);
    }
    const Sound click{click_sample(), 200, 125};
    // Both come from the audible round, one for the press and one for the return.
    EXPECT_THAT(sounds, ElementsAre(click, click));
}

}  // namespace
}  // namespace pelor::test
