#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "support/files.h"
#include "support/pictures.h"

namespace pelor::test {

struct Sound {
    const SAMPLE* sample;
    int volume;
    int pan;

    bool operator==(const Sound&) const = default;
};

/// A key press, made when the game waits for one. The key is held until the next press.
struct KeyPress {
    int scancode;
    int character = 0;
    std::function<void()> meanwhile{};  ///< Runs before the game has seen the key.
};

/// Boils a long run of numbers down to one.
struct Digest {
    std::uint64_t value = 0;

    void add(std::initializer_list<int> numbers) {
        for (const int number : numbers) {
            value = value * 1000003 + static_cast<std::uint32_t>(number);
        }
    }
};

/// The game as it is at the start of a run's first game, with a memory bitmap for its screen and
/// the test in place of the timer and the input devices.
class HeadlessGame : public testing::Test {
public:
    /// Every sample that the game has played.
    static inline std::vector<Sound> sounds;
    static inline std::function<void()> after_sound;
    /// What happens at the start of each coming pass of the play loop.
    static inline std::deque<std::function<void()>> passes;
    static inline std::deque<KeyPress> key_presses;

    /// Holds these keys down and lets go of all others.
    static void hold(std::initializer_list<int> scancodes);

protected:
    HeadlessGame();
    ~HeadlessGame() override;

    static void type(const std::string& text);

private:
    ScratchFolder folder_;
    LoadedAssets assets_;
    Bitmap screen_ = blank_bitmap();
    Bitmap back_buffer_ = blank_bitmap();
};

}  // namespace pelor::test
