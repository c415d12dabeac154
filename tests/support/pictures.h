#pragma once

#include <allegro.h>

#include <memory>
#include <string>

#include "common/geometry.h"

namespace pelor::test {

/// Starts the library without a display and loads the working directory's datafiles.
class LoadedAssets {
public:
    LoadedAssets();
    ~LoadedAssets();
    LoadedAssets(const LoadedAssets&) = delete;
    LoadedAssets& operator=(const LoadedAssets&) = delete;
};

using Bitmap = std::unique_ptr<BITMAP, decltype(&destroy_bitmap)>;

inline constexpr Box whole_screen{0, 0, screen_width - 1, screen_height - 1};

Bitmap blank_bitmap(Size size = full_screen);
Bitmap unpacked(const RLE_SPRITE* sprite);

/// The palette indices inside `area`, row by row.
std::string pixels_of(BITMAP* picture, Box area);
std::string pixels_of(const Bitmap& picture);

struct Text {
    std::string words;
    const FONT* font;
    Point corner;
    int colour;
    bool over_play = false;  ///< Then a star between the letters may have their colour too.
};

/// Takes the x of `text` for its centre instead of its left edge.
Text centred(Text text);

/// Whether the letters, and nothing between them, have the text's colour.
bool shows(BITMAP* picture, const Text& text);

}  // namespace pelor::test
