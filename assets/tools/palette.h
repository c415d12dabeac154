#pragma once

#include <array>
#include <string>

#include "image.h"

namespace pelor::art {

/// The game's 256 colours, and the way from a true-colour picture to a file that uses them.
class Palette {
public:
    /// Reads a GIMP palette file.
    explicit Palette(const std::string& path);

    /// Saves `name`.bmp, dithered so that gradients show no bands.
    void save_picture(const Image& image, const std::string& name) const;

    /// Saves `name`.bmp undithered, with crisp edges and index 0 wherever it is see-through.
    void save_sprite(const Image& image, const std::string& name) const;

private:
    [[nodiscard]] int nearest(Colour colour, int first_index) const;
    void save(const std::vector<int>& indices, int width, const std::string& name) const;

    std::array<Colour, 256> colours_;
};

}  // namespace pelor::art
