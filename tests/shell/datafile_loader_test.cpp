/*
 * Damages real datafiles in a scratch folder and checks the fault that load_checked_datafile()
 * reports, or that it reports none. Damage is done by cutting the file, by overwriting bytes in
 * place or with the library's dat tool, which must be on the path. verdict() then loads the result
 * afresh. A refused file must leave its data pointer null.
 */
#include "shell/datafile_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/files.h"
#include "support/pictures.h"

namespace pelor::test {
namespace {

class DatafileLoader : public testing::Test {
protected:
    static std::string verdict(const Datafile& file) {
        // Drops what an earlier call loaded, so that the pointer checked afterwards reflects this
        // file alone.
        unload_datafiles();
        return load_checked_datafile(file).value_or("loads");
    }

    /// Edits a datafile with the library's own tool.
    static void dat(const std::string& arguments) {
        ASSERT_EQ(std::system(("dat -n0 " + arguments + " >/dev/null").c_str()), 0) << arguments;
    }

private:
    // Members are destroyed in reverse order, so the folder outlasts the assets.
    ScratchFolder folder_;
    LoadedAssets assets_;
};

TEST_F(DatafileLoader, AFileThatIsCutAnywhereIsRefusedHoweverItIsCompressed) {
    for (const std::string compression : {"-c0", "-c1", "-c2"}) {
        restore_datafiles();
        dat("sounds.dat " + compression);
        ASSERT_EQ(verdict(sound_file), "loads") << compression;

        // Byte by byte through both ends, where the headers are, and in strides in between.
        const auto whole = std::filesystem::file_size("sounds.dat");
        // Fewer than four bytes cannot hold the opening mark and get another verdict, so the cuts
        // stop there.
        for (auto size = whole - 1; size >= 4;
             size -= size < 1200 || size > whole - 100 ? 1 : 997) {
            std::filesystem::resize_file("sounds.dat", size);
            ASSERT_EQ(verdict(sound_file), "is cut short") << compression << " at " << size;
        }
    }
}

TEST_F(DatafileLoader, DamageToTheStructureIsNamed) {
    const std::string whole = read_file("sounds.dat");
    const auto with = [&](std::size_t offset, const std::string& bytes) {
        // As many bytes are replaced as are put in, so later offsets stay valid.
        return std::string(whole).replace(offset, bytes.size(), bytes);
    };
    const std::size_t first_object = whole.find("SAMP");
    // The object count is stored at offset 8 with its highest byte first. 0x7F there claims over
    // two billion objects, 0x06 at offset 11 turns 7 into 6, and four 0xFF bytes read as -1. After
    // an object's type come its packed and unpacked sizes, where 0xFF in front makes a size
    // negative and 0x7F makes it huge.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "is empty"},
        {"sl", "is not a datafile"},
        {"Dear diary, today I shot a boulder.", "is not a datafile"},
        {with(4, "NOPE"), "is not a datafile"},
        {with(8, "\x7F"), "is cut short"},
        {with(11, "\x06"), "has only 6 of the 7 objects that the game needs"},
        {with(8, "\xFF\xFF\xFF\xFF"), "has only -1 of the 7 objects that the game needs"},
        {with(whole.find("propNAME") + 8, "\xFF"), "is damaged"},
        {with(first_object + 4, "\xFF"), "is damaged"},
        {with(first_object + 8, "\x7F"), "is damaged"},
        {with(first_object, "FONT"), "has no sample at position 0 (click_sound)"},
    };
    for (const auto& [bytes, fault] : cases) {
        write_file("sounds.dat", bytes);
        EXPECT_EQ(verdict(sound_file), fault);
        EXPECT_EQ(sound_data, nullptr);
    }
}

TEST_F(DatafileLoader, APictureThatIsTooSmallIsRefused) {
    // Each size is one pixel short in one direction only, so width and height must both be tested.
    for (const Size size : {Size{639, 480}, Size{640, 479}}) {
        save_bmp("title.bmp", blank_bitmap(size).get(), black_palette);
        dat("pelor.dat -a -t BMP title.bmp");
        EXPECT_EQ(verdict(game_file),
                  "has no picture of at least 640 by 480 at position 108 (title)");
        EXPECT_EQ(game_data, nullptr);
    }
}

TEST_F(DatafileLoader, APaletteThatIsTooShortIsRefused) {
    std::string bytes = read_file("graphics.dat");
    // The explicit length is needed because the text begins with zero bytes.
    const std::string sixteen_bytes("\0\0\0\x10", 4);
    // Both sizes of the last palette are set to 16, far too few bytes for 256 colours.
    write_file("graphics.dat",
               bytes.replace(bytes.rfind("PAL ") + 4, 8, sixteen_bytes + sixteen_bytes));
    EXPECT_EQ(verdict(gui_file), "has no palette of 256 colours at position 26 (menu_palette)");
}

TEST_F(DatafileLoader, UnusedPositionsAndExtraObjectsMayHoldAnything) {
    save_bitmap("unused_0.pcx", blank_bitmap({1, 1}).get(), black_palette);
    dat("graphics.dat UNUSED_0 NAME=UNUSED_0_PCX AUTHOR=somebody");
    dat("graphics.dat -a -t CMP -bpp 24 unused_0.pcx");
    dat("graphics.dat -a -c1 -t FILE sounds.dat");
    ASSERT_EQ(verdict(gui_file), "loads");
    // The types prove that the edits took effect; without them an unchanged file would pass as
    // well. Position 27 lies just past menu_palette at 26.
    EXPECT_EQ(gui_data[0].type, DAT_C_SPRITE);
    EXPECT_EQ(gui_data[27].type, DAT_FILE);
}

}  // namespace
}  // namespace pelor::test
