#pragma once

namespace pelor {

/// Fills a rectangle of the screen with the pattern, which lines up from one fill to the next.
void draw_patterned_background(int x1, int y1, int x2, int y2);

/// Covers the whole screen with the pattern and puts a frame round it.
void draw_framed_background();

/// Starts a new page: the framed background with a title at the top.
void draw_titled_page(const char* title);

}  // namespace pelor
