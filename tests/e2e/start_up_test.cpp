/*
 * Runs the real game in a scratch folder and judges it by exit status, console text and the files
 * it leaves behind. Where a test spoils a file, a device or the environment, it does so before
 * launch(), since the game meets these things while it starts. Tests that get as far as a screen
 * go on with clicks or Escape. StartUp and Shutdown are two names for one fixture and differ only
 * in the test names.
 */
#include <sys/stat.h>

#include "e2e/player.h"

namespace pelor::test {
namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using StartUp = Player;
using Shutdown = Player;

// The score file is read between these two texts: a run that fails there has printed sound_line
// but nothing of loading_lines.
const std::string sound_line = "\nChecking for sound drives and installing if possible...";
const std::string loading_lines =
    "Loading main data...\nLoading graphics....\n\nAlmost done...Loading sounds...\n";

TEST_F(StartUp, NoDisplayIsExplained) {
    launch({"DISPLAY="});
    EXPECT_EQ(exit_status(), 1);
    EXPECT_THAT(console(), StartsWith("Error setting graphics mode\nCannot open a display."));
    // A run that ends this early must not leave a score file.
    EXPECT_FALSE(fs::exists("pelor.hsc"));
}

TEST_F(StartUp, AGraphicsModeThatCannotBeSetEndsTheRun) {
    write_file(".allegrorc", "[graphics]\ngfx_card = DGA2\n");
    launch();
    EXPECT_EQ(exit_status(), 1);
    EXPECT_THAT(read_file("message_box"), HasSubstr("Error setting graphics mode\n"));
    EXPECT_EQ(console(), "");
}

TEST_F(StartUp, MissingDevicesAreReportedWithoutHoldingUpTheGame) {
    write_file("alsa.conf", "");
    fs::copy_file(PELOR_BROKEN_JOYSTICK, "joystick.so");
    launch({"LD_PRELOAD=./joystick.so"});
    click(title_play);
    click(menu_options);
    await(Target{"Sound Off", {80, 100, 290, 130}});
    await(Target{"Music Off", {350, 100, 560, 130}});

    EXPECT_EQ(escape(), 0);
    EXPECT_FALSE(fs::exists("message_box")) << "nobody could close it behind the full screen";
    EXPECT_THAT(console(), StartsWith("Error initializing joystick\nThe stick is stuck\n" +
                                      sound_line + "Error initializing sound\n"));
    EXPECT_THAT(console(),
                EndsWith("\nLoading without sound.No sound card detected" + loading_lines));
}

TEST_F(StartUp, AMissingOrDamagedDatafileIsNamed) {
    // Each file is first cut to half and then removed. It has to be restored before the next
    // round, or the game would still lack it when the next name is tested.
    for (const std::string name : {"pelor.dat", "graphics.dat", "sounds.dat"}) {
        fs::resize_file(name, fs::file_size(name) / 2);
        launch();
        EXPECT_EQ(exit_status(), 1);
        EXPECT_THAT(console(), EndsWith("...\nError: File " + name + " is cut short\n"));

        fs::remove(name);
        launch();
        EXPECT_EQ(exit_status(), 1);
        EXPECT_THAT(console(), EndsWith("...\nError: Cannot find file " + name + "\n"));
        restore_datafiles();
    }
    EXPECT_FALSE(fs::exists("pelor.hsc"));
}

TEST_F(StartUp, AScoreFileThatCannotBeOpenedOrReadEndsTheRun) {
    // Not even root can open a socket, or read the first page of a process's memory.
    ASSERT_EQ(mknod("socket", S_IFSOCK | 0644, 0), 0);
    for (const char* unreadable : {"socket", "/proc/self/mem"}) {
        fs::create_symlink(unreadable, "pelor.hsc");
        launch();
        EXPECT_EQ(exit_status(), 1);
        EXPECT_EQ(console(),
                  sound_line +
                      "Error: Error reading file:pelor.hsc\nDelete it and try running again.\n\n");
        // This removes the link itself and not what it points to.
        fs::remove("pelor.hsc");
    }
}

TEST_F(Shutdown, ExitStoresTheTable) {
    launch();
    click(title_exit);
    EXPECT_EQ(exit_status(), 0);
    EXPECT_EQ(console(), sound_line + loading_lines);
    // The table is stored even though no game was played.
    EXPECT_EQ(read_file("pelor.hsc"), default_records());
}

TEST_F(Shutdown, ATableThatCannotBeStoredIsReported) {
    // Reading /dev/full gives zero bytes and writing fails for lack of space, so the game starts
    // normally and only storing the table goes wrong.
    fs::create_symlink("/dev/full", "pelor.hsc");
    launch();
    await(title_exit);
    EXPECT_EQ(escape(), 1);
    EXPECT_EQ(console(), sound_line + loading_lines + "Error: Cannot write file pelor.hsc\n");
}

}  // namespace
}  // namespace pelor::test
