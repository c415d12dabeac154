// Preloaded into the game, since the library reports no failure for a joystick that is not there.

#include <allegro.h>

extern "C" int install_joystick(int type) {
    if (type == JOY_TYPE_NONE) {
        return 0;
    }
    ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, "The stick is stuck");
    return -1;
}
