/*
 * Makes 8-bit Allegro bitmaps in memory and writes them as BMP files with a given palette,
 * throwing when either step fails.
 */
#pragma once

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/geometry.h"

namespace pelor::art {

using Bitmap = std::unique_ptr<BITMAP, decltype(&destroy_bitmap)>;

/// A 256-colour bitmap in memory. Needs no display.
inline Bitmap new_bitmap(Size size) {
    // A static initialiser runs once, so Allegro is installed before the first bitmap and not
    // again.
    [[maybe_unused]] static const int started = install_allegro(SYSTEM_NONE, &errno, std::atexit);
    Bitmap bitmap(create_bitmap_ex(8, size.width, size.height), destroy_bitmap);
    if (!bitmap) {
        throw std::bad_alloc();
    }
    return bitmap;
}

inline void save_bitmap_file(const Bitmap& bitmap, const RGB* palette, const std::string& path) {
    if (save_bmp(path.c_str(), bitmap.get(), palette) != 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace pelor::art
