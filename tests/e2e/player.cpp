/*
 * Runs the game as a process on its own X server and plays it by pointer and keys, looking at the
 * screen for the answers. await polls the screen until a sight appears, and press, click, hold and
 * insist build on it. The constructor writes the helper files that launch points the game to; the
 * sound ends up in sound.raw, which listen reads.
 */
#include "e2e/player.h"

#include <cmath>
#include <fstream>

namespace pelor::test {
namespace {

namespace fs = std::filesystem;

const char* name_of(const Target& button) {
    return button.caption != nullptr ? button.caption : "a picture button";
}

bool shows(BITMAP* picture, const Target& button, bool pressed) {
    const auto [x1, y1, x2, y2] = button.box;
    // A raised button has 14 at its top left and 255 at its bottom right. A pressed one has them
    // swapped, and the caption takes the top colour.
    const int top_colour = pressed ? 255 : 14;
    if (getpixel(picture, x1, y1) != top_colour ||
        getpixel(picture, x2, y2) != (pressed ? 14 : 255)) {
        return false;
    }
    // Centres the caption: in a box from 90 to 115, one that is 15 high starts at 90 + (25 - 15) /
    // 2 = 95.
    const Point caption_top{(x1 + x2) / 2, y1 + (y2 - y1 - text_height(caption_font())) / 2};
    return button.caption == nullptr ||
           test::shows(picture, centred({button.caption, caption_font(), caption_top, top_colour}));
}

}  // namespace

Player::Player() {
    // ALSA's file plugin over a null device: what the game plays is written to sound.raw, and no
    // sound card is needed.
    write_file(
        "alsa.conf",
        R"(pcm.!default { type file; slave.pcm { type null }; file "sound.raw"; format raw })");
    // The library shows its messages through this program. Ours takes notes instead of waiting.
    write_file("xmessage", "#!/bin/sh\necho \"$@\" >message_box\nexit 101\n");
    fs::permissions("xmessage", fs::perms::owner_all);
    // The library's sound drivers never free some of what they take at start-up.
    write_file("known_leaks", "leak:install_sound\nleak:load_midi_patches\n");
}

void Player::TearDown() {
    // This runs before the fixture is destroyed, so the display can still be looked at.
    if (HasFailure()) {
        const std::string picture = testing::TempDir() + "pelor-" +
                                    testing::UnitTest::GetInstance()->current_test_info()->name() +
                                    ".bmp";
        save_bmp(picture.c_str(), look().get(), menu_palette());
        std::cerr << console() << read_file("game.err") << "The last screen is in " << picture
                  << '\n';
    }
}

void Player::launch(const std::vector<std::string>& settings) {
    const std::string here = fs::current_path();
    std::vector<std::string> command{
        "env", "-i", "DISPLAY=" + desktop_.name(), "HOME=" + here, "PATH=" + here,
        "ALSA_CONFIG_PATH=" + here + "/alsa.conf",
        // A sanitizer's complaint must not pass for the game's own status 1.
        "ASAN_OPTIONS=exitcode=99:verify_asan_link_order=0:fast_unwind_on_malloc=0",
        "UBSAN_OPTIONS=exitcode=99", "LSAN_OPTIONS=suppressions=known_leaks"};
    // After the defaults, so that a setting can replace one of them, and before the program, since
    // env takes what follows that as arguments.
    command.insert(command.end(), settings.begin(), settings.end());
    command.emplace_back(PELOR_GAME_DIR "/pelor");
    game_.emplace("game", command);
}

void Player::await(const std::string& what, const Sight& sight) {
    wait_until(what, [&] {
        // A game that has ended will show nothing more, so fail now instead of waiting on.
        if (!game_->running()) {
            throw std::runtime_error("the game ended before showing " + what);
        }
        return sight(look().get());
    });
}

void Player::await(const Text& text) {
    await(text.words, [&](BITMAP* picture) { return shows(picture, text); });
}

void Player::await(const Target& button, bool pressed) {
    await(name_of(button), [&](BITMAP* picture) { return shows(picture, button, pressed); });
}

void Player::press(const Target& button) {
    // In the corner the pointer covers neither the caption nor the bevel that we watch.
    const Point corner{button.box.x1 + 4, button.box.y1 + 4};
    await(name_of(button), [&](BITMAP* picture) {
        desktop_.move_pointer(corner);  // Again and again, since a starting game moves it too.
        return shows(picture, button, false);
    });
    desktop_.set_mouse_button(true);
    await(button, true);
}

void Player::click(const Target& button) {
    press(button);
    desktop_.set_mouse_button(false);
    // Waits for the corner to lose 255 and not for a raised button, because the click may already
    // have brought up another screen.
    wait_until("the button to come up",
               [&] { return getpixel(look().get(), button.box.x1, button.box.y1) != 255; });
}

void Player::hold(const std::string& key_name, const Text& answer) {
    desktop_.set_key(key_name, true);
    await(answer);
    desktop_.set_key(key_name, false);
}

void Player::insist(const std::string& key_name, const Sight& answered) {
    int looks = 0;
    await("an answer to " + key_name, [&](BITMAP* picture) {
        // Lets go of the key at every eighth look, so a game that missed one press gets another.
        desktop_.set_key(key_name, ++looks % 8 != 0);
        return answered(picture);
    });
    desktop_.set_key(key_name, false);
}

void Player::take_screenshot() {
    fs::remove("pelor.pcx");
    insist("F10", [](BITMAP* /*picture*/) { return fs::exists("pelor.pcx"); });
}

int Player::escape() {
    // Held until the process has ended, so that each screen on the way out can see it.
    desktop_.set_key("Escape", true);
    const int status = exit_status();
    desktop_.set_key("Escape", false);
    return status;
}

Loudness Player::listen() {
    std::vector<std::uint16_t> second(2 * 44100);
    const auto bytes = static_cast<std::streamsize>(second.size() * sizeof(std::uint16_t));
    // Starts at the present end of the file, rounded down to a whole frame of two 16-bit samples,
    // 1003 to 1000, so that earlier sound is left out.
    const auto start = static_cast<std::streamoff>(fs::file_size("sound.raw") / 4 * 4);
    wait_until("a second of sound", [&] {
        // Opened afresh for each try, since a short read leaves the stream in a failed state.
        return std::ifstream("sound.raw", std::ios::binary)
            .seekg(start)
            .read(reinterpret_cast<char*>(second.data()), bytes)
            .good();
    });
    double power = 0;
    double peak = 0;
    for (const std::uint16_t sample : second) {
        // The samples are unsigned with 32768 as the middle: 49152 gives 0.5.
        const double level = sample / 32768.0 - 1;
        power += level * level;
        peak = std::max(peak, std::abs(level));
    }
    return {std::sqrt(power / static_cast<double>(second.size())), peak};
}

void Player::await_music(bool playing) {
    // Each try hears a new second, so one that straddles the change just fails. Silence goes by
    // the peak, which even a short click would raise.
    wait_until(playing ? "music" : "silence",
               [=] { return playing ? listen().rms > 0.02 : listen().peak < 0.001; });
}

}  // namespace pelor::test
