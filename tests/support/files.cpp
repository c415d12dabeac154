/*
 * Gives a test its own folder with the game's datafiles, and builds and reads the bytes of the
 * files in it.
 */
#include "support/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "shell/catalogue.h"

namespace pelor::test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    if (mkdtemp(path_.data()) == nullptr) {
        throw std::runtime_error("cannot create " + path_);
    }
    // The datafiles are copied to relative names, so the folder has to be entered first.
    fs::current_path(path_);
    restore_datafiles();
}

ScratchFolder::~ScratchFolder() {
    fs::current_path(previous_);
    fs::remove_all(path_);
}

void restore_datafiles() {
    for (const Datafile* file : datafiles) {
        fs::copy_file(fs::path(PELOR_GAME_DIR) / file->name, file->name,
                      fs::copy_options::overwrite_existing);
    }
}

std::string read_file(const std::string& path) {
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, just as an empty file does.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string score_record(int score, int wave, const std::string& name) {
    std::string record;
    for (const int number : {score, wave}) {
        for (const int shift : {0, 8, 16, 24}) {
            // The low byte comes first: 4500 is 0x1194 and becomes 94 11 00 00.
            record += static_cast<char>(number >> shift);
        }
    }
    record += name;
    // Pads a short name with zeros, or cuts a long one to 16 bytes.
    record.resize(24);
    return record;
}

std::string default_records(int count) {
    std::string records;
    for (int place = 0; place < count; ++place) {
        records += score_record(0, 1, "Kestrawinder");
    }
    return records;
}

}  // namespace pelor::test
