/*
 * Builds the explosion animation by simulating 64 particles that fly out from the centre of a
 * picture. For each frame they add light to an 8-bit work bitmap as plain intensities, which are
 * then turned into palette colours in place and stored as an RLE sprite. The sprites stay in
 * explosion_frames until destroy_explosion_frames frees them.
 */
#include "play/explosion_frames.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <utility>

#include "common/colours.h"
#include "common/random.h"
#include "shell/fatal_error.h"

namespace pelor {
namespace {

constexpr int frame_count = explosion_frames.size();
constexpr int frame_size = 80;
constexpr int spot_radius = 6;
constexpr int brightest_frame = 16;

constexpr int faintest_intensity = 8;
// The cap gives (90 - 8) / 4 = 20, so the fire spans 21 palette entries from faintest_fire up.
constexpr int fullest_intensity = 90;
constexpr int intensity_per_colour = 4;

/// Position and velocity in 16.16 fixed point.
struct Particle {
    int x;
    int y;
    int dx;
    int dy;
};

constexpr int fraction_bits = 16;

// At half a pixel per frame no spot reaches the edge of the picture, so nothing needs clipping.
static_assert(frame_count / 2 + spot_radius < frame_size / 2);

int random_velocity() {
    // Gives -32767 to 32768, at most half a pixel per frame either way.
    return (rand() & 0xFFFF) - 0x7FFF;
}

void launch(Particle& particle) {
    particle.x = particle.y = (frame_size / 2) << fraction_bits;
    particle.dx = random_velocity();
    particle.dy = random_velocity();
}

/// A quick flare, then a fade four times as slow.
int brightness(int frame) {
    // Rises from 0 to 15, peaks at (80 - 16) / 4 = 16 in frame 16, and is down to 17 / 4 = 4 in
    // frame 63.
    return frame < brightest_frame ? frame : (5 * brightest_frame - frame) / 4;
}

/// Adds a diamond of light that halves every three pixels from its centre.
void paint_spot(BITMAP* work, const Particle& particle, int level) {
    const int centre_x = particle.x >> fraction_bits;
    const int centre_y = particle.y >> fraction_bits;
    for (int down = -spot_radius; down <= spot_radius; ++down) {
        for (int across = -spot_radius; across <= spot_radius; ++across) {
            const int light = level >> ((std::abs(across) + std::abs(down)) / 3);
            unsigned char& intensity = work->line[centre_y + down][centre_x + across];
            // Overlapping spots add up, and the cap keeps the sum inside the byte and the fire
            // colours.
            intensity = std::min(intensity + light, fullest_intensity);
        }
    }
}

int fire_colour(int intensity) {
    if (intensity < faintest_intensity) {
        // RLE sprites leave this colour transparent, so the background shows through the dark
        // parts.
        return MASK_COLOR_8;
    }
    return colour::faintest_fire + (intensity - faintest_intensity) / intensity_per_colour;
}

void turn_intensities_into_colours(BITMAP* work) {
    for (int row = 0; row < frame_size; ++row) {
        for (unsigned char& pixel : std::span(work->line[row], frame_size)) {
            pixel = fire_colour(pixel);
        }
    }
}

}  // namespace

void build_explosion_frames() {
    BITMAP* work = allocated(create_bitmap(frame_size, frame_size));
    std::array<Particle, 64> particles{};
    std::ranges::for_each(particles, launch);

    for (int frame = 0; frame < frame_count; ++frame) {
        clear_bitmap(work);
        for (Particle& particle : particles) {
            paint_spot(work, particle, brightness(frame));
            particle.x += particle.dx;
            particle.y += particle.dy;
        }
        // Has to wait until the last particle is painted, because from here on the pixels are no
        // longer intensities.
        turn_intensities_into_colours(work);
        explosion_frames[frame] = allocated(get_rle_sprite(work));
    }
    destroy_bitmap(work);
}

void destroy_explosion_frames() {
    for (RLE_SPRITE*& frame : explosion_frames) {
        // destroy_rle_sprite ignores null, so a second call does not free a frame twice.
        destroy_rle_sprite(std::exchange(frame, nullptr));
    }
}

}  // namespace pelor
