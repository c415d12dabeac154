#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "vector.h"

namespace pelor::art {

/// The colour is already multiplied by the opacity, so one with no opacity is pure added light.
struct Pixel {
    Colour colour;
    double opacity = 0;
};

constexpr Pixel operator+(Pixel a, Pixel b) {
    return {a.colour + b.colour, a.opacity + b.opacity};
}
constexpr Pixel operator*(Pixel a, double factor) {
    return {a.colour * factor, a.opacity * factor};
}
constexpr Pixel opaque(Colour colour) {
    return {colour, 1};
}
constexpr Pixel light(Colour colour) {
    return {colour, 0};
}
constexpr Pixel over(Pixel front, Pixel back) {
    return front + back * (1 - front.opacity);
}

/// Gives the pixel for a place in a picture. It is called from several threads at once.
using Shader = std::function<Pixel(Vec3 place)>;

/// A true-colour picture. It meets the palette only when it is saved.
class Image {
public:
    explicit Image(Size size);

    [[nodiscard]] int width() const { return size_.width; }
    [[nodiscard]] int height() const { return size_.height; }
    [[nodiscard]] Vec3 centre() const { return {width() / 2.0, height() / 2.0}; }
    Pixel& at(int x, int y) { return pixels_[y * width() + x]; }
    [[nodiscard]] const Pixel& at(int x, int y) const { return pixels_[y * width() + x]; }

    /// Paints over the whole picture, averaging `grid` by `grid` samples in each pixel.
    void paint(const Shader& shader, int grid = 1);

    /// Lays another picture over this one.
    void draw(const Image& front, Vec3 front_centre);

private:
    Size size_;
    std::vector<Pixel> pixels_;
};

Image painted(Size size, const Shader& shader, int grid = 1);

/// The build renders each SVG drawing to a PNG file this many times its size, for smooth edges.
inline constexpr int drawing_zoom = PELOR_DRAWING_ZOOM;

/// A drawing from assets/pictures as it was rendered, `drawing_zoom` times its size.
Image zoomed_drawing(const std::string& name);

/// A drawing from assets/pictures, at the size it was drawn at.
Image drawing(const std::string& name);

}  // namespace pelor::art
