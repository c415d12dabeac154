#pragma once

#include <filesystem>
#include <string>

namespace pelor::test {

/// A new working directory that holds copies of the datafiles and is gone after the test.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::string path_ = std::filesystem::temp_directory_path() / "pelor-test-XXXXXX";
};

/// Replaces the working directory's datafiles with those of the build.
void restore_datafiles();

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

/// The 24 bytes of one result in the high-score file.
std::string score_record(int score, int wave, const std::string& name);

/// Records as they are before anybody has played.
std::string default_records(int count = 15);

}  // namespace pelor::test
