#pragma once

namespace pelor {

// The rules use these instead of SCREEN_W and SCREEN_H, which are 0 without a graphics mode.
inline constexpr int screen_width = 640;
inline constexpr int screen_height = 480;

struct Point {
    int x;
    int y;
};

struct Size {
    int width;
    int height;
};

inline constexpr Size full_screen{screen_width, screen_height};

/// A rectangle that includes all four of its edges.
struct Box {
    int x1;
    int y1;
    int x2;
    int y2;
};

}  // namespace pelor
