/*
 * Pins down the prepared explosion frames, first by counting visible pixels in four of them and
 * then by a digest over the pixels of the whole sequence.
 */
#include "play/explosion_frames.h"

#include <algorithm>

#include "support/headless_game.h"

namespace pelor::test {
namespace {

using ExplosionFrames = HeadlessGame;

// Colour 0 is transparent in these sprites, so the other values are the visible ones. Frame 0 has
// none.
long opaque_pixels(int frame) {
    return std::ranges::count_if(pixels_of(unpacked(explosion_frames[frame])),
                                 [](char pixel) { return pixel != 0; });
}

TEST_F(ExplosionFrames, TheBurstGrowsFromNothingAndFades) {
    EXPECT_EQ(opaque_pixels(0), 0);
    EXPECT_EQ(opaque_pixels(1), 24);
    EXPECT_EQ(opaque_pixels(16), 623);
    EXPECT_EQ(opaque_pixels(63), 339);
}

// The digest comes from a separate model of the particle burst.
TEST_F(ExplosionFrames, EveryPixelIsTheSameInEveryRun) {
    Digest digest;
    for (const RLE_SPRITE* frame : explosion_frames) {
        for (const char pixel : pixels_of(unpacked(frame))) {
            digest.add({pixel});
        }
    }
    EXPECT_EQ(digest.value, 0x856f5ec63e4746cbU);
}

}  // namespace
}  // namespace pelor::test
