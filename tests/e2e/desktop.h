#pragma once

#include <memory>
#include <string>

#include "e2e/process.h"
#include "support/pictures.h"

namespace pelor::test {

/// An X server of the test's own, the size of the game's screen. Its keys do not repeat.
class Desktop {
public:
    Desktop();
    ~Desktop();

    /// The value for DISPLAY.
    [[nodiscard]] const std::string& name() const { return name_; }

    void move_pointer(Point place);
    void set_mouse_button(bool down);
    /// Keys go by their X names: "a", "space", "Escape".
    void set_key(const std::string& key_name, bool down);

    /// The screen in the indices of `palette`. A colour that is not in it, as in a fade, gives 0.
    Bitmap look(const RGB* palette);

private:
    struct Connection;

    Process server_;
    std::string name_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace pelor::test
