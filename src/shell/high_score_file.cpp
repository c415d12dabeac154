#include "shell/high_score_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>

#include "common/high_scores.h"

namespace pelor {
namespace {

constexpr int file_size = 360;
static_assert(sizeof(HighScoreTable) == file_size && std::endian::native == std::endian::little,
              "the file is the table as it lies in memory");

void terminate_name(HighScoreEntry& entry) {
    if (std::ranges::find(entry.name, '\0') == entry.name.end()) {
        entry.name.back() = '\0';
    }
}

}  // namespace

bool read_high_scores() {
    std::FILE* file = std::fopen(high_score_file_name, "rb");
    if (file == nullptr) {
        return false;
    }
    high_scores = {};
    const bool whole = std::fread(high_scores.data(), 1, file_size, file) == file_size;
    const bool readable = whole || std::ferror(file) == 0;
    std::fclose(file);
    std::ranges::for_each(high_scores, terminate_name);
    return readable;
}

bool write_high_scores() {
    // We write over the old table and cut the file only afterwards, so a kill or a full disk finds
    // no moment at which it is empty. Renaming a new file into place would do that too, but would
    // replace a link and ignore write protection.
    const int file = open(high_score_file_name, O_WRONLY | O_CREAT, 0666);
    if (file < 0) {
        return false;
    }
    const bool written = write(file, high_scores.data(), file_size) == file_size &&
                         ftruncate(file, file_size) == 0 && fsync(file) == 0;
    const bool closed = close(file) == 0;
    return written && closed;
}

}  // namespace pelor
