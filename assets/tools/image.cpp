/*
 * Holds pictures of premultiplied pixels and fills them by calling a shader at sample points.
 * Painting shares the rows among threads and lays the averaged samples over what is there.
 * Drawings take the same path: a PNG file becomes a shader for the zoomed picture, which in turn
 * is sampled to make the one at normal size.
 */
#include "image.h"

#include <png.h>

#include <array>
#include <stdexcept>
#include <thread>

namespace pelor::art {
namespace {

Pixel average(const Shader& shader, int x, int y, int grid) {
    Pixel sum;
    for (int row = 0; row < grid; ++row) {
        for (int column = 0; column < grid; ++column) {
            // Samples lie in the middle of their cells: with a grid of 2, pixel 3 is sampled at
            // 3.25 and 3.75.
            sum = sum + shader({x + (column + 0.5) / grid, y + (row + 0.5) / grid});
        }
    }
    return sum * (1.0 / (grid * grid));
}

}  // namespace

Image::Image(Size size)
    : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height) {}

void Image::paint(const Shader& shader, int grid) {
    // The library may report 0 when it cannot tell, hence the lower limit.
    const int painters = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const auto paint_rows = [&](int first_row) {
        // With 4 painters, the second takes rows 1, 5, 9 and so on. No two share a pixel, so no
        // lock is needed, and costly areas are spread among them.
        for (int y = first_row; y < height(); y += painters) {
            for (int x = 0; x < width(); ++x) {
                at(x, y) = over(average(shader, x, y, grid), at(x, y));
            }
        }
    };
    // The threads join when this vector is destroyed, so paint returns only after the last row is
    // done.
    std::vector<std::jthread> threads;
    threads.reserve(painters);
    for (int painter = 0; painter < painters; ++painter) {
        threads.emplace_back(paint_rows, painter);
    }
}

void Image::draw(const Image& front, Vec3 front_centre) {
    const Vec3 corner = front_centre - front.centre();
    // Rounding down matters for negative corners: -0.5 must become -1, where a plain cast would
    // give 0.
    const int left = static_cast<int>(std::floor(corner.x));
    const int top = static_cast<int>(std::floor(corner.y));
    for (int y = std::max(top, 0); y < std::min(top + front.height(), height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + front.width(), width()); ++x) {
            at(x, y) = over(front.at(x - left, y - top), at(x, y));
        }
    }
}

Image painted(Size size, const Shader& shader, int grid) {
    Image image(size);
    image.paint(shader, grid);
    return image;
}

Image zoomed_drawing(const std::string& name) {
    const std::string path = name + ".png";
    png_image file{};
    file.version = PNG_IMAGE_VERSION;
    const bool opened = png_image_begin_read_from_file(&file, path.c_str()) != 0;
    // Reading the header fills in the file's own format, so the wanted one is set after it and
    // before the pixels are read.
    file.format = PNG_FORMAT_RGBA;
    std::vector<std::array<png_byte, 4>> bytes(std::size_t{file.width} * file.height);
    if (!opened || png_image_finish_read(&file, nullptr, bytes.data(), 0, nullptr) == 0) {
        throw std::runtime_error(path + ": " + file.message);
    }
    const Size size{static_cast<int>(file.width), static_cast<int>(file.height)};
    return painted(size, [&](Vec3 place) {
        const auto [red, green, blue, alpha] =
            bytes[static_cast<int>(place.y) * size.width + static_cast<int>(place.x)];
        // PNG colours are not multiplied by alpha, but those of a Pixel are.
        return opaque(rgb(red << 16 | green << 8 | blue)) * (alpha / 255.0);
    });
}

Image drawing(const std::string& name) {
    const Image zoomed = zoomed_drawing(name);
    const Size size{zoomed.width() / drawing_zoom, zoomed.height() / drawing_zoom};
    const auto sample = [&](Vec3 place) {
        // With as many samples as the zoom, each falls in the middle of one zoomed pixel: at a
        // zoom of 4, the first is 0.125 * 4 = 0.5.
        const Vec3 spot = place * drawing_zoom;
        return zoomed.at(static_cast<int>(spot.x), static_cast<int>(spot.y));
    };
    return painted(size, sample, drawing_zoom);
}

}  // namespace pelor::art
