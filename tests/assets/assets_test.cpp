/*
 * Checks the loaded fonts, sprites, samples and tune against what the game's screens and loops ask
 * of them. Pictures are compared as the strings that pixels_of makes, so a set of strings counts
 * how many differ. The tune is measured by ends_of, which decodes a track's raw bytes into the
 * times of its last note and its last event.
 */
#include <algorithm>
#include <bit>
#include <set>
#include <span>

#include "shell/catalogue.h"
#include "support/headless_game.h"

// The fixture has already passed the built datafiles through the game's start-up check.

namespace pelor::test {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

using Assets = HeadlessGame;

// Draws in colour 1 without a background, on a bitmap just as large as the text, so the picture's
// width is the room the character takes in a line.
Bitmap glyph(const FONT* typeface, char character) {
    const std::string text(1, character);
    Bitmap picture = blank_bitmap({text_length(typeface, text.c_str()), text_height(typeface)});
    textout_ex(picture.get(), typeface, text.c_str(), 0, 0, 1, -1);
    return picture;
}

/// In ticks from the start of the tune.
struct TrackEnds {
    int last_note = 0;
    int last_event = 0;
};

/// Walks a track as abc2midi writes it, with a status byte in every event.
TrackEnds ends_of(std::span<const unsigned char> track) {
    constexpr int note_off = 0x8;
    constexpr int note_on = 0x9;
    constexpr int program_change = 0xC;
    constexpr int channel_pressure = 0xD;
    constexpr int meta_event = 0xFF;

    std::size_t position = 0;
    const auto read_number = [&] {
        int number = 0;
        do {
            // Seven bits a byte, highest first, and a set top bit announces another byte: 0x81
            // 0x48 gives 1 << 7 | 0x48, which is 200.
            number = number << 7 | (track[position] & 0x7F);
        } while ((track[position++] & 0x80) != 0);
        return number;
    };
    TrackEnds ends;
    while (position < track.size()) {
        // An event starts with the ticks since the one before, so the running sum is its absolute
        // time.
        ends.last_event += read_number();
        const int status = track[position++];
        // The upper half of a status byte is the kind of event, the lower half its channel: 0x93
        // has kind 0x9, a note-on.
        const int kind = status >> 4;
        if (status == meta_event) {
            ++position;  // Its type.
            const int length = read_number();
            position += length;
        } else {
            position += kind == program_change || kind == channel_pressure ? 1 : 2;
        }
        if (kind == note_off || kind == note_on) {
            ends.last_note = ends.last_event;
        }
    }
    return ends;
}

TEST_F(Assets, TextsFitTheRoomThatTheScreensGiveThem) {
    struct Fit {
        const FONT* font;
        const char* text;
        Size room;
    };
    const std::vector<Fit> fits{
        {list_font(), "WWWWWWWWWWWWWW_", {134, 20}},
        {status_font(), "Health : 99999", {130, status_overlay()->h - 1}},
        {status_font(), "Are you sure you want to quit? (y/n)", {510, 20}},
        {caption_font(), "You Got A High Score!", {230, 20}},
        {caption_font(), "Play Game", {130, 20}},
        {title_font(), "H I G H   S C O R E S", {500, 36}},
        {pause_font(), "Paused", {640, 38}},
    };
    for (const Fit& fit : fits) {
        EXPECT_LE(text_length(fit.font, fit.text), fit.room.width) << fit.text;
        EXPECT_LE(text_height(fit.font), fit.room.height) << fit.text;
    }
}

TEST_F(Assets, EveryFontHasEveryCharacterInOneColour) {
    for (const Asset<FONT>& typeface :
         {list_font, status_font, caption_font, title_font, pause_font}) {
        EXPECT_TRUE(is_mono_font(typeface())) << typeface.entry.name;
        std::set<std::string> shapes;
        for (char character = ' '; character <= '~'; ++character) {
            shapes.insert(pixels_of(glyph(typeface(), character)));
        }
        // From ' ' to '~' there are 95 characters. Two that looked the same would leave the set
        // smaller.
        EXPECT_EQ(shapes.size(), 95) << typeface.entry.name;
    }
}

TEST_F(Assets, ColumnsAndCountersLineUp) {
    for (char character = ' '; character <= '~'; ++character) {
        EXPECT_EQ(glyph(list_font(), character)->w, 8) << character;
    }
    for (char digit = '1'; digit <= '9'; ++digit) {
        EXPECT_EQ(glyph(status_font(), digit)->w, glyph(status_font(), '0')->w) << digit;
    }
}

TEST_F(Assets, BouldersTumbleInALoopBothWays) {
    std::set<std::string> pictures;
    for (int frame = 0; frame < 90; ++frame) {
        const std::string pixels = pixels_of(unpacked(boulder_sprite(frame)));
        // The 90 frames come in groups of 18. The first 15 of a group must be new, and the last 3
        // repeat its start: frame 17 equals frame 2, frame 35 equals frame 20.
        if (frame % 18 < 15) {
            EXPECT_TRUE(pictures.insert(pixels).second) << frame;
        } else {
            EXPECT_TRUE(pixels == pixels_of(unpacked(boulder_sprite(frame - 15)))) << frame;
        }
    }
}

TEST_F(Assets, PicturesSuitTheGamesGeometry) {
    EXPECT_EQ(logo_picture()->w, 370);
    EXPECT_LE(logo_picture()->h, 105);
    EXPECT_EQ(status_overlay()->w, 640);
    EXPECT_LE(flame_sprite()->h, 24);
    EXPECT_TRUE(std::has_single_bit<unsigned>(background_pattern()->w));
    EXPECT_TRUE(std::has_single_bit<unsigned>(background_pattern()->h));
}

TEST_F(Assets, EffectsAreAudibleAndNeitherClipNorPop) {
    constexpr int silence = 0x8000;
    for (const Asset<SAMPLE>& effect :
         {shot_sample, explosion_sample, click_sample, typing_sample, jingle_sample}) {
        SCOPED_TRACE(effect.entry.name);
        // The cast below reads 16-bit values, so a sample of another width must stop the test
        // here.
        ASSERT_EQ(effect()->bits, 16);
        const std::span wave(static_cast<const std::uint16_t*>(effect()->data), effect()->len);
        const auto [low, high] = std::ranges::minmax(wave);
        // The widest swing to either side of the middle: a low of 0x8000 - 9000 and a high of
        // 0x8000 + 7000 give 9000.
        EXPECT_THAT(std::max(high - silence, silence - low), AllOf(Ge(8000), Le(32000)));
        // A wave that began or ended far from the middle would jump there, which is heard as a
        // pop.
        EXPECT_NEAR(wave.front(), silence, 100);
        EXPECT_NEAR(wave.back(), silence, 100);
    }
}

TEST_F(Assets, NoTrackOfTheTuneOutlastsItsLastNote) {
    TrackEnds tune;
    for (const auto& track : menu_music()->track) {
        const TrackEnds ends = ends_of({track.data, static_cast<std::size_t>(track.len)});
        tune.last_note = std::max(tune.last_note, ends.last_note);
        tune.last_event = std::max(tune.last_event, ends.last_event);
    }
    const int beat = menu_music()->divisions;
    // With no note found both times could be zero, and the check below would pass for nothing.
    ASSERT_GT(tune.last_note, 0);
    // An eighth of a beat may follow the last note: 60 ticks if a beat has 480.
    EXPECT_LE(tune.last_event, tune.last_note + beat / 8)
        << "the music would fall silent before it loops; see assets/README.md";
}

}  // namespace
}  // namespace pelor::test
