/*
 * Checks saving and loading of the score table against files built byte by byte. Each test writes
 * a file in its scratch folder, calls the reader or the writer, and compares the global table or
 * the bytes on disk. That table outlives a test, so the tests that save reset it first.
 */
#include "shell/high_score_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "common/high_scores.h"
#include "support/files.h"

namespace pelor::test {
namespace {

namespace fs = std::filesystem;

class HighScoreFile : public testing::Test {
protected:
    const std::string old_table_ = score_record(4500, 2, "Ace") + default_records(14);

private:
    ScratchFolder folder_;
};

TEST_F(HighScoreFile, RecordsAreReadAsTheyStand) {
    write_file("pelor.hsc",
               score_record(-7, 300, "Ace") + score_record(70000, -1, "0123456789abcdef"));
    ASSERT_TRUE(read_high_scores());
    EXPECT_EQ(high_scores[0].score, -7);
    EXPECT_EQ(high_scores[0].wave, 300);
    EXPECT_STREQ(high_scores[0].name.data(), "Ace");
    EXPECT_EQ(high_scores[1].score, 70000);
    // The name fills all 16 bytes without a zero, so its last letter, f, has to give way to the
    // terminator.
    EXPECT_STREQ(high_scores[1].name.data(), "0123456789abcde");
}

TEST_F(HighScoreFile, AFileOfAnyLengthComesBackAs360Bytes) {
    const std::string leftovers_in_name("Ace\0leftover 123", 16);
    const std::string records = score_record(9, 9, leftovers_in_name) + default_records(20);
    for (const int size : {0, 100, 360, 500}) {
        reset_high_scores();
        std::string bytes = records.substr(0, size);
        write_file("pelor.hsc", bytes);
        ASSERT_TRUE(read_high_scores());
        ASSERT_TRUE(write_high_scores());
        // Missing bytes have to come back as zeros, not as the defaults set above: 100 bytes hold
        // four records and the fifth score, and the other 260 are zero.
        bytes.resize(360);
        EXPECT_EQ(read_file("pelor.hsc"), bytes) << size;
    }
}

TEST_F(HighScoreFile, SavingKeepsALinkAndTheFilesMode) {
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
    write_file("shared.hsc", old_table_);
    fs::permissions("shared.hsc", mode);
    fs::create_symlink("shared.hsc", "pelor.hsc");
    high_scores = {};
    reset_high_scores();

    ASSERT_TRUE(write_high_scores());
    EXPECT_TRUE(fs::is_symlink("pelor.hsc"));
    EXPECT_EQ(fs::status("shared.hsc").permissions(), mode);
    EXPECT_EQ(read_file("shared.hsc"), default_records());
}

void fill_the_disk() {
    // Going over the limit raises this signal, which would kill the child before the write could
    // fail.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit nothing{0, 0};
    setrlimit(RLIMIT_FSIZE, &nothing);
}

void protect_the_file() {
    fs::permissions("pelor.hsc", fs::perms::owner_read);
    fs::permissions(".", fs::perms::all);
    constexpr uid_t nobody = 65534;
    // Root may write whatever the file's mode says, so it becomes another user, who needs the
    // opened folder to reach the file.
    if (geteuid() == 0 && seteuid(nobody) != 0) {
        std::abort();
    }
}

TEST_F(HighScoreFile, AFailedSaveIsReportedAndLeavesTheOldTable) {
    write_file("pelor.hsc", old_table_);
    reset_high_scores();
    // The size limit and the change of user end with the child, but the file's mode stays, so
    // protect_the_file has to come last.
    for (const auto obstruct : {fill_the_disk, protect_the_file}) {
        const auto save_in_child = [&] {
            obstruct();
            _exit(write_high_scores() ? 0 : 1);
        };
        EXPECT_EXIT(save_in_child(), testing::ExitedWithCode(1), "");
        EXPECT_EQ(read_file("pelor.hsc"), old_table_);
    }
}

}  // namespace
}  // namespace pelor::test
