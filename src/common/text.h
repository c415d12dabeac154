#pragma once

#include <cstdarg>
#include <cstdio>
#include <span>

namespace pelor {

/// Prints into `buffer`, cutting off what does not fit, and returns the terminated text.
[[gnu::format(printf, 2, 3)]] inline const char* format_text(std::span<char> buffer,
                                                             const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, values);
    va_end(values);
    return buffer.data();
}

/// Copies as much of `text` as fits. The bytes behind the terminator keep their values.
inline void copy_text(std::span<char> buffer, const char* text) {
    format_text(buffer, "%s", text);
}

}  // namespace pelor
