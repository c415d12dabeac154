/*
 * Runs the game without a display, timer or input devices by feeding it scripts. A test queues
 * steps in passes and key_presses; a call to poll_joystick runs the next step, and a call for a
 * key takes the next press. The queues are static because the C functions that use them have no
 * object to ask, so the destructor empties them for the next test.
 */
#include "support/headless_game.h"

#include <algorithm>
#include <stdexcept>

#include "common/high_scores.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/shared_state.h"
#include "play/explosion_frames.h"
#include "play/game_state.h"

namespace pelor::test {
namespace {

template <typename Step>
Step take_next(std::deque<Step>& script) {
    if (script.empty()) {
        throw std::logic_error("the game went on for longer than the test's script");
    }
    // The step leaves the queue before it runs, so it may add further steps itself.
    Step step = std::move(script.front());
    script.pop_front();
    return step;
}

// Every second look at the key buffer finds a key, so emptying the buffer loses no scripted press
// and waiting for a key gets one.
bool key_waiting = true;

int scripted_keypressed() {
    key_waiting = !key_waiting;
    return key_waiting;
}

int scripted_readkey() {
    const KeyPress press = take_next(HeadlessGame::key_presses);
    // The key is held first, so that meanwhile can still change which keys are down.
    HeadlessGame::hold({press.scancode});
    if (press.meanwhile) {
        press.meanwhile();
    }
    key_waiting = true;
    return press.scancode << 8 | press.character;
}

}  // namespace

HeadlessGame::HeadlessGame() {
    install_sound(DIGI_NONE, MIDI_NONE, nullptr);
    // The globals only borrow the members' bitmaps, so the destructor clears them before the
    // members are freed.
    screen = screen_.get();
    back_buffer = back_buffer_.get();
    install_keyboard_hooks(scripted_keypressed, scripted_readkey);
    key_waiting = true;
    hold({});
    joy[0] = {};
    mouse_b = 0;
    retrace_count = 0;
    sound_on = true;
    music_on = false;  // The library plays no tune without a timer.
    random_state = 1;
    shot_x = shot_y = 0;
    reset_high_scores();
    build_explosion_frames();
    reset_game_state();
}

HeadlessGame::~HeadlessGame() {
    EXPECT_TRUE(passes.empty() && key_presses.empty()) << "the game ended before the test's script";
    passes.clear();
    key_presses.clear();
    sounds.clear();
    after_sound = nullptr;
    destroy_explosion_frames();
    screen = back_buffer = nullptr;
}

void HeadlessGame::hold(std::initializer_list<int> scancodes) {
    std::fill_n(key, KEY_MAX, 0);
    for (const int scancode : scancodes) {
        key[scancode] = 1;
    }
}

void HeadlessGame::type(const std::string& text) {
    // An unsigned character keeps a letter above 127 from turning negative and spoiling the
    // scancode in the upper bits.
    for (const unsigned char character : text) {
        key_presses.push_back({KEY_A, character});
    }
}

// The linker sends the game's calls here, and dictates the names.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" int __wrap_play_sample(const SAMPLE* sample, int volume, int pan, int pitch, int loop) {
    EXPECT_EQ(pitch, 1000);
    EXPECT_FALSE(loop);
    HeadlessGame::sounds.push_back({sample, volume, pan});
    // Runs after the sound is recorded, so it finds this one at the end of the list.
    if (HeadlessGame::after_sound) {
        HeadlessGame::after_sound();
    }
    return -1;
}

// The callback is dropped, so whatever it would count stands still unless the test moves it.
extern "C" int __wrap_install_int(void (* /*callback*/)(), long milliseconds) {
    EXPECT_EQ(milliseconds, 10);
    return 0;
}

extern "C" int __wrap_poll_joystick() {
    take_next(HeadlessGame::passes)();
    return 0;
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

}  // namespace pelor::test
