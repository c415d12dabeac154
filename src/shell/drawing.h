#pragma once

// Small drawing steps that several screens share.

#include <allegro.h>

#include "common/geometry.h"

namespace pelor {

/// Any speed from 64 up makes a fade instant.
inline constexpr int instant_fade = 255;

/// Fades in with the mouse pointer hidden, and shows it afterwards.
void reveal_screen(const RGB* palette, int fade_speed);

/// Copies a screenful from corner to corner.
void copy_screenful(BITMAP* source, BITMAP* target);

/// Draws text with a transparent background and its top-left corner at `corner`.
void draw_text(BITMAP* target, const FONT* text_font, const char* text, Point corner,
               int text_colour);

/// Draws text with a transparent background, centred on `centre_x`.
void draw_text_centred(BITMAP* target, const FONT* text_font, const char* text, int centre_x,
                       int top, int text_colour);

}  // namespace pelor
