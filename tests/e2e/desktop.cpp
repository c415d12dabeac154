/*
 * Runs a private Xvfb server and talks to it over one connection: fake pointer, button and key
 * events go in, and the screen comes back as a bitmap of palette indices. The constructor learns
 * the display number from the server's output before it opens the connection that the other
 * methods use.
 */
#include "e2e/desktop.h"

#include <stdexcept>
#include <vector>

#include "support/files.h"

// Xlib comes last, and stays in this file, because its macros take common words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace pelor::test {
namespace {

constexpr int levels = 64;

// A number in base 64, below 64 * 64 * 64 for levels up to 63: 1, 2, 3 gives (1 * 64 + 2) * 64 + 3
// = 4227.
int colour_key(int red, int green, int blue) {
    return (red * levels + green) * levels + blue;
}

// Cuts one byte out of the pixel and rounds it from 0..255 to 0..63: 255 gives 63, and 130 gives
// (130 * 63 + 127) / 255 = 32.
int level_of(unsigned long pixel, int shift) {
    return static_cast<int>(((pixel >> shift & 255) * (levels - 1) + 127) / 255);
}

}  // namespace

struct Desktop::Connection {
    Display* display;
};

Desktop::Desktop()
    : server_("xvfb", {"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-r", "-noreset",
                       "-nolisten", "tcp"}) {
    // The line break shows that the number is complete; without the wait, stoi could meet an empty
    // file.
    wait_until("Xvfb to pick a display", [] { return read_file("xvfb.out").ends_with('\n'); });
    name_ = ':' + std::to_string(std::stoi(read_file("xvfb.out")));
    connection_ = std::make_unique<Connection>(Connection{XOpenDisplay(name_.c_str())});
    if (connection_->display == nullptr) {
        throw std::runtime_error("cannot open display " + name_);
    }
    XAutoRepeatOff(connection_->display);
    // Each request now waits for the server, so no fake event lingers in Xlib's buffer.
    XSynchronize(connection_->display, True);
}

Desktop::~Desktop() {
    XCloseDisplay(connection_->display);
}

void Desktop::move_pointer(Point place) {
    XTestFakeMotionEvent(connection_->display, 0, place.x, place.y, CurrentTime);
}

void Desktop::set_mouse_button(bool down) {
    XTestFakeButtonEvent(connection_->display, Button1, down, CurrentTime);
}

void Desktop::set_key(const std::string& key_name, bool down) {
    const KeyCode code = XKeysymToKeycode(connection_->display, XStringToKeysym(key_name.c_str()));
    XTestFakeKeyEvent(connection_->display, code, down, CurrentTime);
}

Bitmap Desktop::look(const RGB* palette) {
    std::vector<unsigned char> index_of(levels * levels * levels);
    // Runs downwards so that among equal colours the lowest index wins.
    for (int index = PAL_SIZE - 1; index >= 0; --index) {
        index_of[colour_key(palette[index].r, palette[index].g, palette[index].b)] = index;
    }
    Display* display = connection_->display;
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, screen_width,
                              screen_height, AllPlanes, ZPixmap);
    Bitmap picture = blank_bitmap();
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            picture->line[y][x] =
                index_of[colour_key(level_of(pixel, 16), level_of(pixel, 8), level_of(pixel, 0))];
        }
    }
    XDestroyImage(image);
    return picture;
}

}  // namespace pelor::test
