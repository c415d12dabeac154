/*
 * Checks a datafile in two stages around the library's loader. Before loading, `check_structure`
 * reads the raw file object by object and compares the types with the catalogue; after loading,
 * `check_size` looks at palettes and pictures in memory. The first fault found ends the check and
 * is returned as text, and a file that fails the second stage is unloaded again.
 */
#include "shell/datafile_loader.h"

#include <allegro.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <utility>

// The library's loader believes whatever a file claims and crashes on one that is cut short, so
// we walk through the file first. Its numbers are 32-bit and big-endian:
//
//   file      DAT_MAGIC, object count, objects
//   object    properties, type, stored size, unpacked size (negative if compressed), stored bytes
//   property  DAT_PROPERTY, id, size, bytes

namespace pelor {
namespace {

constexpr const char* cut_short = "is cut short";
constexpr const char* damaged = "is damaged";
constexpr const char* not_a_datafile = "is not a datafile";

/// Reads forward through a packfile and remembers whether it ever ran out of bytes.
class Reader {
public:
    // In packed mode the library unpacks compressed files and refuses those without its packing
    // header, so a failure to open may mean a foreign file.
    explicit Reader(const char* name) : file_(pack_fopen(name, F_READ_PACKED), pack_fclose) {}

    [[nodiscard]] bool is_open() const { return file_ != nullptr; }
    [[nodiscard]] bool ran_out() const { return ran_out_; }

    // After a short read the buffer holds stale bytes, so the result counts only while `ran_out`
    // is false. The bytes 0, 0, 1, 44 give 300, and four bytes of 255 give -1.
    int number() {
        read(4);
        return static_cast<int>(unsigned{buffer_[0]} << 24 | unsigned{buffer_[1]} << 16 |
                                unsigned{buffer_[2]} << 8 | unsigned{buffer_[3]});
    }

    // pack_fseek would step over the end of the file without a word.
    void skip(int size) {
        // Skipping 10000 bytes reads 4096, 4096 and 1808. A negative size reads nothing, so
        // callers must reject it themselves.
        for (; size > 0 && !ran_out_; size -= buffer_size) {
            read(std::min(size, buffer_size));
        }
    }

private:
    static constexpr int buffer_size = 4096;

    void read(int size) {
        // Once set, the flag stays set and nothing more is read.
        ran_out_ = ran_out_ || pack_fread(buffer_.data(), size, file_.get()) != size;
    }

    std::unique_ptr<PACKFILE, decltype(&pack_fclose)> file_;
    std::array<unsigned char, buffer_size> buffer_{};
    bool ran_out_ = false;
};

const char* type_name(int type) {
    switch (type) {
        case DAT_BITMAP:
            return "bitmap";
        case DAT_RLE_SPRITE:
            return "run-length sprite";
        case DAT_PALETTE:
            return "palette";
        case DAT_FONT:
            return "font";
        case DAT_SAMPLE:
            return "sample";
        case DAT_MIDI:
            return "MIDI tune";
        default:
            return "object";
    }
}

std::string lacks(const std::string& what, const CatalogueEntry& entry, int position) {
    return "has no " + what + " at position " + std::to_string(position) + " (" + entry.name + ")";
}

DatafileFault check_object(Reader& reader, const Datafile& file, int position) {
    int type = reader.number();
    // Without the second condition, a stale `DAT_PROPERTY` at the end of the file could keep this
    // loop going for ever.
    while (type == DAT_PROPERTY && !reader.ran_out()) {
        reader.number();
        const int size = reader.number();
        if (size < 0 && !reader.ran_out()) {
            return damaged;
        }
        reader.skip(size);
        type = reader.number();
    }
    const int stored_size = reader.number();
    const int unpacked_size = reader.number();
    reader.skip(stored_size);

    // Comes before the other checks, because numbers read past the end mean nothing.
    if (reader.ran_out()) {
        return cut_short;
    }
    // A stored size of 500 goes with an unpacked size of 500, or with a negative one such as
    // -1200, but not with 600.
    if (stored_size < 0 || (unpacked_size >= 0 && unpacked_size != stored_size)) {
        return damaged;
    }
    const CatalogueEntry* entry = entry_at(file, position);
    if (entry != nullptr && entry->type != type) {
        return lacks(type_name(entry->type), *entry, position);
    }
    return std::nullopt;
}

DatafileFault check_structure(const Datafile& file) {
    if (file_size_ex(file.name) == 0) {
        return "is empty";
    }
    // An old `EACCES` would otherwise be taken for the reason why this file didn't open.
    errno = 0;
    Reader reader(file.name);
    if (!reader.is_open()) {
        return errno == EACCES ? "may not be read" : not_a_datafile;
    }
    const int magic = reader.number();
    // If the file ends within the magic number, the check below calls it cut short instead.
    if (magic != DAT_MAGIC && !reader.ran_out()) {
        return not_a_datafile;
    }
    const int count = reader.number();
    if (reader.ran_out()) {
        return cut_short;
    }
    // For `sounds.dat` the last entry is at position 6, so 7 objects are needed. A negative count
    // fails here too.
    if (count < objects_needed(file)) {
        return "has only " + std::to_string(count) + " of the " +
               std::to_string(objects_needed(file)) + " objects that the game needs";
    }
    // Goes on past the last object that the game uses, since the loader will read them all.
    for (int position = 0; position < count; ++position) {
        if (DatafileFault fault = check_object(reader, file, position)) {
            return fault;
        }
    }
    return std::nullopt;
}

DatafileFault check_size(const CatalogueEntry& entry, const DATAFILE& object) {
    // The size is signed and `sizeof` is not, so a plain `<` would turn a negative size into a
    // huge one.
    if (entry.type == DAT_PALETTE && std::cmp_less(object.size, sizeof(PALETTE))) {
        return lacks("palette of 256 colours", entry, entry.position);
    }
    if (entry.type == DAT_BITMAP) {
        const auto* picture = static_cast<const BITMAP*>(object.dat);
        // Entries without a least size have 0 by 0 here, which every picture meets.
        const auto [width, height] = entry.least_size;
        if (picture->w < width || picture->h < height) {
            const std::string size = std::to_string(width) + " by " + std::to_string(height);
            return lacks("picture of at least " + size, entry, entry.position);
        }
    }
    return std::nullopt;
}

void unload(const Datafile& file) {
    // Leaves null behind, so a second unload does nothing: the library ignores a null datafile.
    unload_datafile(std::exchange(file.objects, nullptr));
}

}  // namespace

DatafileFault load_checked_datafile(const Datafile& file) {
    if (DatafileFault fault = check_structure(file)) {
        return fault;
    }
    file.objects = load_datafile(file.name);
    if (file.objects == nullptr) {
        return "cannot be loaded: it is damaged, or memory has run out";
    }
    for (const CatalogueEntry& entry : catalogue) {
        if (entry.file != &file) {
            continue;
        }
        // The index is within bounds because `check_structure` has made sure of `objects_needed`.
        if (DatafileFault fault = check_size(entry, file.objects[entry.position])) {
            unload(file);
            return fault;
        }
    }
    return std::nullopt;
}

void unload_datafiles() {
    for (const Datafile* file : datafiles) {
        unload(*file);
    }
}

}  // namespace pelor
