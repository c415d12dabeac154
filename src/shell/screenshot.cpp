#include "shell/screenshot.h"

#include <allegro.h>

#include "common/geometry.h"

namespace pelor {

void save_screenshot() {
    PALETTE palette;
    get_palette(palette);
    // The screen bitmap can be larger than the part that is on view.
    BITMAP* visible = create_sub_bitmap(screen, 0, 0, screen_width, screen_height);
    if (visible == nullptr) {
        return;
    }
    save_pcx("pelor.pcx", visible, palette);
    destroy_bitmap(visible);
}

}  // namespace pelor
