// font_sheet FONT_FILE PIXEL_SIZE SPACING HEADROOM SHEET.bmp
//
// Sets the printable ASCII characters in a row of boxes, the form in which `dat` reads a font.
// SPACING adds blank columns to each character and HEADROOM blank rows above it.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

#include "bitmap_file.h"

namespace pelor::art {
namespace {

constexpr int paper = 0;
constexpr int ink = 1;
constexpr int border = 255;

struct Glyph {
    int width;
    std::vector<Point> dots;  ///< From the left end of the baseline.
};

void check(FT_Error error, const std::string& step) {
    if (error != 0) {
        throw std::runtime_error("cannot " + step);
    }
}

/// Gives a glyph another width, keeping it in the middle.
void widen(Glyph& glyph, int width) {
    for (Point& dot : glyph.dots) {
        dot.x += (width - glyph.width) / 2;
    }
    glyph.width = width;
}

Glyph render_glyph(FT_Face face, char character) {
    check(FT_Load_Char(face, character,
                       FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_FORCE_AUTOHINT),
          std::string("render ") + character);
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int columns = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    // The library cannot let a glyph hang over its neighbour, so its box must hold all of it.
    const int left = std::max(face->glyph->bitmap_left, 0);
    Glyph glyph{std::max(static_cast<int>(face->glyph->advance.x / 64), left + columns), {}};
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if ((bitmap.buffer[y * bitmap.pitch + x / 8] & 0x80 >> x % 8) != 0) {
                glyph.dots.push_back({left + x, y - face->glyph->bitmap_top});
            }
        }
    }
    return glyph;
}

std::vector<Glyph> render_glyphs(const std::string& path, int pixel_size, int letter_spacing) {
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library), "start FreeType");
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library,
                                                                             FT_Done_FreeType);
    FT_Face face = nullptr;
    check(FT_New_Face(library, path.c_str(), 0, &face), "open " + path);
    check(FT_Set_Pixel_Sizes(face, 0, pixel_size), "get that size from " + path);

    std::vector<Glyph> glyphs;
    for (char character = ' '; character <= '~'; ++character) {
        glyphs.push_back(render_glyph(face, character));
        glyphs.back().width += letter_spacing;
    }
    return glyphs;
}

/// So that a number does not jitter as it counts.
void equalise_digits(std::vector<Glyph>& glyphs) {
    const std::span digits = std::span(glyphs).subspan('0' - ' ', 10);
    const int widest = std::ranges::max(digits, {}, &Glyph::width).width;
    for (Glyph& digit : digits) {
        widen(digit, widest);
    }
}

void save_sheet(const std::vector<Glyph>& glyphs, int headroom, const std::string& path) {
    int top = 0;
    int bottom = 0;
    int sheet_width = 1;
    for (const Glyph& glyph : glyphs) {
        sheet_width += glyph.width + 1;
        for (const Point dot : glyph.dots) {
            top = std::min(top, dot.y);
            bottom = std::max(bottom, dot.y);
        }
    }
    top -= headroom;
    const int height = bottom - top + 1;

    const Bitmap sheet = new_bitmap({sheet_width, height + 2});
    clear_to_color(sheet.get(), border);
    int left = 1;
    for (const Glyph& glyph : glyphs) {
        rectfill(sheet.get(), left, 1, left + glyph.width - 1, height, paper);
        for (const Point dot : glyph.dots) {
            putpixel(sheet.get(), left + dot.x, 1 + dot.y - top, ink);
        }
        left += glyph.width + 1;
    }
    PALETTE palette{};
    palette[ink] = {63, 63, 63, 0};
    palette[border] = {0, 16, 32, 0};
    save_bitmap_file(sheet, palette, path);
}

}  // namespace
}  // namespace pelor::art

int main(int argc, char* argv[]) try {
    using namespace pelor::art;
    if (argc != 6) {
        throw std::invalid_argument(
            "usage: font_sheet FONT_FILE PIXEL_SIZE SPACING HEADROOM SHEET.bmp");
    }
    std::vector<Glyph> glyphs = render_glyphs(argv[1], std::stoi(argv[2]), std::stoi(argv[3]));
    equalise_digits(glyphs);
    save_sheet(glyphs, std::stoi(argv[4]), argv[5]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "font_sheet: %s\n", error.what());
    return EXIT_FAILURE;
}
