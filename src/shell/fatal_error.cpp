/*
 * Leaves graphics mode before printing, so that the message lands on a readable terminal.
 */
#include "shell/fatal_error.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>

namespace pelor {

void fatal_error(const char* message) {
    allegro_exit();
    std::printf("Error: %s\n", message);
    std::exit(EXIT_FAILURE);
}

}  // namespace pelor
