/*
 * Reads 256 colours from a text file and turns true-colour pictures into indices of them, saved as
 * BMP files. save_picture spreads the error of each choice over the neighbours, while save_sprite
 * chooses for each pixel alone and masks out the faint ones. Both search with nearest and hand
 * save a list of indices, row by row.
 */
#include "palette.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "bitmap_file.h"

namespace pelor::art {
namespace {

/// The display knows 64 levels of each primary.
constexpr int top_level = 63;

/// How much of a pixel's error its neighbours make up for. All of it would look grainy.
constexpr double dither_strength = 0.85;

/// How much the eye minds an error in each primary.
constexpr Colour sensitivity{3, 4, 2};

// Added light and passed-on errors can push a primary out of the range from 0 to 1.
Colour displayable(Colour colour) {
    return {clamp01(colour.x), clamp01(colour.y), clamp01(colour.z)};
}

unsigned char level(double primary) {
    // Expects 0 to 1 and rounds to the nearest level: 0.5 gives 31.5 and so 32.
    return static_cast<unsigned char>(std::lround(primary * top_level));
}

}  // namespace

Palette::Palette(const std::string& path) {
    std::ifstream file(path);
    std::vector<Colour> listed;
    for (std::string line; std::getline(file, line);) {
        Colour colour;
        // Lines that do not begin with three numbers, such as headings, are skipped, and a name
        // after the numbers is ignored. A file that cannot be opened yields no lines and so fails
        // the count below.
        if (std::istringstream(line) >> colour.x >> colour.y >> colour.z) {
            listed.push_back(colour / 255);
        }
    }
    if (listed.size() != colours_.size()) {
        throw std::runtime_error(path + " must list 256 colours");
    }
    std::ranges::copy(listed, colours_.begin());
}

// Opacity is not looked at: a see-through pixel comes out as if it lay on black.
void Palette::save_picture(const Image& image, const std::string& name) const {
    // Floyd-Steinberg error diffusion, with every second row run backwards.
    Image wanted = image;
    std::vector<int> indices(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        // A row of three pixels runs 0, 1, 2 and the next 2, 1, 0, so the errors do not all drift
        // to one side.
        const int ahead = y % 2 == 0 ? 1 : -1;
        for (int step = 0; step < image.width(); ++step) {
            const int x = ahead > 0 ? step : image.width() - 1 - step;
            const Colour colour = displayable(wanted.at(x, y).colour);
            const int index = nearest(colour, 0);
            indices[y * image.width() + x] = index;

            // Measured from the clamped colour, so brightness that no palette entry could show is
            // not passed on.
            const Colour error = (colour - colours_[index]) * dither_strength;
            const auto pass_on = [&](int to_x, int to_y, int sixteenths) {
                // Shares that would fall outside the picture are dropped. Errors only go to pixels
                // not yet chosen, so no index has to be revised.
                if (to_x >= 0 && to_x < image.width() && to_y < image.height()) {
                    wanted.at(to_x, to_y).colour += error * (sixteenths / 16.0);
                }
            };
            pass_on(x + ahead, y, 7);
            pass_on(x - ahead, y + 1, 3);
            pass_on(x, y + 1, 5);
            pass_on(x + ahead, y + 1, 1);
        }
    }
    save(indices, image.width(), name);
}

void Palette::save_sprite(const Image& image, const std::string& name) const {
    // Edge pixels stay blended with black, which is what a sprite is mostly seen against.
    constexpr double least_opacity = 0.35;
    std::vector<int> indices;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Pixel& pixel = image.at(x, y);
            // Index 0 is the mask colour. The search for visible pixels starts at 1, or a black
            // one could turn into a hole.
            indices.push_back(pixel.opacity < least_opacity
                                  ? MASK_COLOR_8
                                  : nearest(displayable(pixel.colour), 1));
        }
    }
    save(indices, image.width(), name);
}

int Palette::nearest(Colour colour, int first_index) const {
    int best = first_index;
    double least_error = std::numeric_limits<double>::max();
    for (int index = first_index; index < PAL_SIZE; ++index) {
        const Colour difference = colour - colours_[index];
        // Squares each difference and then weights it: an error of 0.1 counts 0.03 in red, 0.04 in
        // green and 0.02 in blue.
        const double error = dot(difference * difference, sensitivity);
        // On a tie the lowest index wins, so repeated colours in the palette still give a
        // repeatable result.
        if (error < least_error) {
            least_error = error;
            best = index;
        }
    }
    return best;
}

void Palette::save(const std::vector<int>& indices, int width, const std::string& name) const {
    const int count = static_cast<int>(indices.size());
    // The height follows from the count, so the list must hold whole rows.
    const Bitmap bitmap = new_bitmap({width, count / width});
    for (int pixel = 0; pixel < count; ++pixel) {
        putpixel(bitmap.get(), pixel % width, pixel / width, indices[pixel]);
    }
    PALETTE palette;
    std::ranges::transform(colours_, palette, [](Colour colour) {
        return RGB{level(colour.x), level(colour.y), level(colour.z), 0};
    });
    save_bitmap_file(bitmap, palette, name + ".bmp");
}

}  // namespace pelor::art
