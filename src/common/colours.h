#pragma once

// The palette indices that the game draws with. assets/palette.gpl gives them their colours.

namespace pelor::colour {

/// As a text background: leave what lies behind the letters.
inline constexpr int transparent = -1;

inline constexpr int black = 0;
inline constexpr int button_face = 1;
inline constexpr int name_heading = 5;
inline constexpr int pause_text = 7;
inline constexpr int status_text = 11;
inline constexpr int button_light = 14;
inline constexpr int white = 15;
inline constexpr int menu_frame = 29;
inline constexpr int name_frame = 142;
inline constexpr int button_shade = 255;
inline constexpr int credits_text = 255;

/// Stars get dimmer from here down, one index for each step of depth.
inline constexpr int brightest_star = 15;
/// Explosions get hotter from here up, through 21 indices.
inline constexpr int faintest_fire = 18;

}  // namespace pelor::colour
