/*
 * Loads the game's datafiles and turns what is drawn into something a test can compare: strings of
 * palette bytes, or a yes or no to whether a text stands at a given place.
 */
#include "support/pictures.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "shell/datafile_loader.h"

namespace pelor::test {

LoadedAssets::LoadedAssets() {
    // Static, so the library is started once however many tests make this object.
    [[maybe_unused]] static const int started = install_allegro(SYSTEM_NONE, &errno, std::atexit);
    for (const Datafile* file : datafiles) {
        if (const DatafileFault fault = load_checked_datafile(*file)) {
            throw std::runtime_error(file->name + (" " + *fault));
        }
    }
}

LoadedAssets::~LoadedAssets() {
    unload_datafiles();
}

Bitmap blank_bitmap(Size size) {
    Bitmap bitmap(create_bitmap(size.width, size.height), destroy_bitmap);
    clear_bitmap(bitmap.get());
    return bitmap;
}

Bitmap unpacked(const RLE_SPRITE* sprite) {
    Bitmap bitmap = blank_bitmap({sprite->w, sprite->h});
    // Transparent pixels are not drawn and keep the 0 of the blank bitmap.
    draw_rle_sprite(bitmap.get(), sprite, 0, 0);
    return bitmap;
}

std::string pixels_of(BITMAP* picture, Box area) {
    std::string pixels;
    for (int y = area.y1; y <= area.y2; ++y) {
        // Both edges of a Box belong to it, hence the 1: x1 = 2 and x2 = 4 give three bytes.
        pixels.append(picture->line[y] + area.x1, picture->line[y] + area.x2 + 1);
    }
    return pixels;
}

std::string pixels_of(const Bitmap& picture) {
    return pixels_of(picture.get(), {0, 0, picture->w - 1, picture->h - 1});
}

Text centred(Text text) {
    // A text 41 pixels wide with its centre at 160 starts at 140.
    text.corner.x -= text_length(text.font, text.words.c_str()) / 2;
    return text;
}

bool shows(BITMAP* picture, const Text& text) {
    const Bitmap letters =
        blank_bitmap({text_length(text.font, text.words.c_str()), text_height(text.font)});
    textout_ex(letters.get(), text.font, text.words.c_str(), 0, 0, 1, -1);
    for (int y = 0; y < letters->h; ++y) {
        for (int x = 0; x < letters->w; ++x) {
            const bool inked =
                getpixel(picture, text.corner.x + x, text.corner.y + y) == text.colour;
            const bool on_letter = getpixel(letters.get(), x, y) == 1;
            // A gap in a letter fails either way, while a pixel of the text's colour beside the
            // letters passes only with over_play.
            if (inked != on_letter && (on_letter || !text.over_play)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace pelor::test
