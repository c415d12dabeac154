// list_objects
//
// Prints the catalogue for pack.sh: a line for each position of each datafile, with the name of
// the datafile, the type as `dat` spells it, and the file that holds the object.

#include <cstdio>

#include "object_files.h"

namespace pelor::art {
namespace {

std::string type_code(int type) {
    return {static_cast<char>(type >> 24), static_cast<char>(type >> 16),
            static_cast<char>(type >> 8), static_cast<char>(type)};
}

const char* extension(int type) {
    switch (type) {
        case DAT_SAMPLE:
            return "wav";
        case DAT_MIDI:
            return "mid";
        default:
            return "bmp";
    }
}

void list_objects(const Datafile& file) {
    for (int position = 0; position < objects_needed(file); ++position) {
        if (const CatalogueEntry* entry = entry_at(file, position)) {
            std::printf("%s %s %s.%s\n", file.name, type_code(entry->type).c_str(),
                        object_name(*entry, position - entry->position).c_str(),
                        extension(entry->type));
        } else {
            std::printf("%s DATA unused_%d\n", file.name, position);
        }
    }
}

}  // namespace
}  // namespace pelor::art

int main() {
    for (const pelor::Datafile* file : pelor::datafiles) {
        pelor::art::list_objects(*file);
    }
}
