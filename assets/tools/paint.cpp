// paint PALETTE.gpl
//
// Paints every picture of the game as a 256-colour BMP file in the working directory, where the
// rendered SVG drawings must lie.

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "boulders.h"
#include "fire.h"
#include "object_files.h"
#include "palette.h"
#include "scenes.h"
#include "ship.h"

namespace pelor::art {
namespace {

void paint_boulders(const Palette& palette) {
    for (int frame = 0; frame < boulder_frames; ++frame) {
        // Starts again after each full turn, so a boulder with more frames than that repeats its
        // tumbling.
        const int step = frame % frames_per_boulder % frames_per_turn;
        // Whole division gives the kind of boulder, and a kind without a recipe throws. The 1.0
        // keeps the part of a turn from being rounded down to 0.
        palette.save_sprite(
            tumbled_boulder(frame / frames_per_boulder, 1.0 * step / frames_per_turn),
            object_name(boulder_sprite.entry, frame));
    }
}

void paint_ship(const Palette& palette) {
    palette.save_sprite(render(ship(), {ship_size, 1, {}, daylight}), ship_sprite.entry.name);
    for (int frame = 0; frame < flame_frames; ++frame) {
        // The phase stops one step short of 1, which would show frame 0 twice when the flame
        // loops.
        palette.save_sprite(exhaust_flame(1.0 * frame / flame_frames),
                            object_name(flame_sprite.entry, frame));
    }
}

void convert_drawings(const Palette& palette) {
    for (const CatalogueEntry& entry :
         {shot_sprite.entry, status_overlay.entry, logo_picture.entry}) {
        // The entry's name serves twice: for the PNG file that is read and for the BMP file that
        // is written.
        palette.save_sprite(drawing(entry.name), entry.name);
    }
}

void paint_buttons(const Palette& palette) {
    const Image blank_face = drawing("button_face");
    palette.save_sprite(blank_face, menu_button_image.entry.name);
    palette.save_sprite(blank_face, title_button_image.entry.name);
    for (const CatalogueEntry& entry : {decrease_image.entry, increase_image.entry}) {
        // A fresh copy for each symbol, so that the second is not drawn over the first.
        Image face = blank_face;
        face.draw(drawing(entry.name), face.centre());
        palette.save_sprite(face, entry.name);
    }
}

// These fill their whole area, so they are saved as dithered pictures, in which no pixel is masked
// out.
void paint_scenes(const Palette& palette) {
    palette.save_picture(title_scene(), title_picture.entry.name);
    palette.save_picture(credits_scene(), credits_picture.entry.name);
    palette.save_picture(menu_panel(), background_pattern.entry.name);
}

/// `dat` takes a palette from a picture. Any screen can be shown in any of them, so all are alike.
void save_palettes(const Palette& palette) {
    for (const CatalogueEntry& entry : catalogue) {
        if (entry.type == DAT_PALETTE) {
            // One pixel is enough, since the saved file carries all 256 colours whatever its size.
            palette.save_picture(Image({1, 1}), entry.name);
        }
    }
}

}  // namespace
}  // namespace pelor::art

int main(int argc, char* argv[]) try {
    using namespace pelor::art;
    if (argc != 2) {
        throw std::invalid_argument("usage: paint PALETTE.gpl");
    }
    // Read first, so that a bad palette ends the run before anything is painted. A later failure
    // leaves the files already written in place.
    const Palette palette(argv[1]);
    paint_boulders(palette);
    paint_ship(palette);
    convert_drawings(palette);
    paint_buttons(palette);
    paint_scenes(palette);
    save_palettes(palette);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "paint: %s\n", error.what());
    return EXIT_FAILURE;
}
