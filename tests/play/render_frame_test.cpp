/*
 * Draws single frames from a game state set by hand and compares the screen with pixels, sprites
 * or a complete picture built here. The fixture moves the stars out of sight and puts six boulders
 * in a row, so that a test can check one kind of object without others in its way. Nothing moves
 * between frames: only the fields a test changes, retrace_count among them, alter the picture.
 */
#include "play/render_frame.h"

#include "common/shared_state.h"
#include "play/explosion_frames.h"
#include "play/game_state.h"
#include "support/headless_game.h"

// Objects are fetched by their bare positions here, to hold the catalogue to them as well.

namespace pelor::test {
namespace {

const RLE_SPRITE* sprite(int position) {
    return static_cast<const RLE_SPRITE*>(game_data[position].dat);
}

class RenderFrame : public HeadlessGame {
protected:
    RenderFrame() {
        stars.fill({0, 0, 479});  // Fanned out beyond the edge.
        boulder_count = 6;
        for (int slot = 0; slot < 6; ++slot) {
            boulders[slot].x = 60 + 100 * slot;
            boulders[slot].y = 200;
        }
    }

    /// Whether the frame has this sprite centred on `centre`, with nothing else in its rectangle.
    static bool drawn_at(const RLE_SPRITE* expected, Point centre) {
        const int left = centre.x - expected->w / 2;
        const int top = centre.y - expected->h / 2;
        // Both corners of a box belong to it, hence the - 1.
        return pixels_of(screen, {left, top, left + expected->w - 1, top + expected->h - 1}) ==
               pixels_of(unpacked(expected));
    }
};

TEST_F(RenderFrame, StarsFanOutAsTheyFall) {
    // A star holds depth, x and y. Columns spread from the middle at 320: x = 400 at y = 240 lies
    // 80 to the right and is drawn 93 to the right, while x = 320 stays put.
    const std::vector<std::pair<Star, int>> cases{
        {{0, 319, 44}, 319},  {{3, 400, 240}, 413}, {{3, 200, 240}, 180},
        {{6, 480, 479}, 639}, {{7, 320, 300}, 320}, {{4, 100, 100}, 78},
    };
    for (const auto& [star, column] : cases) {
        stars[0] = star;
        render_frame();
        EXPECT_EQ(getpixel(screen, column, star.y), 15 - star.depth) << star.x << ", " << star.y;
    }
}

TEST_F(RenderFrame, EachSlotSpinsAtItsOwnPaceForAnyRetraceCount) {
    // Slot 0 steps forward through its sprites and slot 1 backward, from 34 to 33 to 32. Negative
    // counts must still give valid positions, although a remainder in C++ takes the sign of the
    // dividend.
    const std::vector<std::pair<int, std::array<int, 6>>> cases{
        {0, {0, 34, 38, 68, 76, 12}},        {9, {1, 33, 39, 67, 80, 3}},
        {10, {1, 32, 39, 66, 81, 17}},       {INT32_MAX, {6, 30, 44, 64, 79, 5}},
        {INT32_MIN, {6, 30, 44, 64, 80, 4}}, {-1, {12, 25, 50, 59, 83, 13}},
    };
    for (const auto& [count, positions] : cases) {
        retrace_count = count;
        render_frame();
        for (int slot = 0; slot < 6; ++slot) {
            EXPECT_TRUE(drawn_at(sprite(positions[slot]), {boulders[slot].x, 200}))
                << count << ", slot " << slot;
        }
    }
}

TEST_F(RenderFrame, LayersLieInTheirOrder) {
    // ship_x counts eighths of a pixel: 807 / 8 is drawn at 100, with the remainder dropped.
    ship_x = 100 * 8 + 7;
    thrusting = shot_active = true;
    shot_x = 30;
    shot_y = 24;
    stars[0] = {2, 320, 300};
    stars[1] = {0, 141, 438};  // Behind the ship.
    boulders[0] = {30, 25, 1, Boulder::whole, false};
    boulders[1] = {110, 430, 1, 130, true};
    // States from 100 up select explosion frames, so 130 shows frame 30. State 100 shows frame 0,
    // which is empty, and the expected picture has nothing for this boulder.
    boulders[2] = {400, 300, 1, 100, true};
    boulder_count = 3;
    retrace_count = 27;
    score = 123456;
    wave = 13;
    health = -3;
    render_frame();

    // The expected picture is painted from back to front, so the order of these calls is the order
    // under test.
    const Bitmap expected = blank_bitmap();
    const auto draw = [&](const RLE_SPRITE* layer, int x, int y) {
        draw_rle_sprite(expected.get(), layer, x - layer->w / 2, y - layer->h / 2);
    };
    putpixel(expected.get(), 320, 300, 13);
    // Adding half the height cancels what draw takes off, which puts the top edge at 456.
    draw(sprite(98), 100, 456 + sprite(98)->h / 2);
    draw(sprite(103), 100, 438);
    draw(sprite(4), 30, 25);
    draw(explosion_frames[30], 110, 430);
    draw(sprite(104), 30, 24);
    draw_sprite(expected.get(), static_cast<BITMAP*>(game_data[101].dat), 0, 0);
    for (const auto& [text, x] :
         {std::pair("Score : 123456", 7), {"Wave : 13", 270}, {"Health : -3", 510}}) {
        textout_ex(expected.get(), static_cast<FONT*>(game_data[106].dat), text, x, 1, 11, -1);
    }
    EXPECT_TRUE(pixels_of(screen, whole_screen) == pixels_of(expected));
}

TEST_F(RenderFrame, TheHealthTextStaysInItsBuffer) {
    // The buffer holds 19 characters and a terminator. The largest value just fits, and the
    // smallest loses its last digit.
    for (const auto& [value, text] :
         {std::pair(INT32_MAX, "Health : 2147483647"), {INT32_MIN, "Health : -214748364"}}) {
        health = value;
        render_frame();
        EXPECT_STREQ(health_text.data(), text);
    }
}

}  // namespace
}  // namespace pelor::test
