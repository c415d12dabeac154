#pragma once

namespace pelor {

/// Shuts the library down, prints the message and ends the run with status 1.
[[noreturn]] void fatal_error(const char* message);

/// Passes on what the library has just allocated, or ends the run if that is nothing.
template <typename Object>
Object* allocated(Object* object) {
    if (object == nullptr) {
        fatal_error("Out of memory");
    }
    return object;
}

}  // namespace pelor
