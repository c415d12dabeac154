#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/desktop.h"
#include "shell/catalogue.h"
#include "support/files.h"

namespace pelor::test {

/// A button as the player knows it. One without a caption shows a picture.
struct Target {
    const char* caption;
    Box box;
};

inline constexpr Target title_play{"Play Game", {145, 90, 285, 115}};
inline constexpr Target title_exit{"Exit", {365, 90, 505, 115}};
inline constexpr Target menu_start{"Start Game", {50, 140, 290, 170}};
inline constexpr Target menu_scores{"View High Scores", {350, 140, 590, 170}};
inline constexpr Target menu_credits{"Credits", {200, 200, 440, 230}};
inline constexpr Target menu_options{"Game Options", {50, 260, 290, 290}};
inline constexpr Target menu_previous{"Previous Menu", {350, 260, 590, 290}};
inline constexpr Target table_exit{"E x i t", {100, 420, 300, 450}};
inline constexpr Target table_reset{"R e s e t", {340, 420, 540, 450}};

/// Shares of full scale.
struct Loudness {
    double rms;
    double peak;
};

/// Somebody at the real executable, who judges it only by its screen, sound, files and status.
/// Each step waits until the game has answered it, however slow the machine.
class Player : public testing::Test {
protected:
    using Sight = std::function<bool(BITMAP*)>;

    Player();
    void TearDown() override;

    /// `settings` are added to the game's environment.
    void launch(const std::vector<std::string>& settings = {});
    int exit_status() { return game_->exit_status(); }
    static std::string console() { return read_file("game.out"); }

    void await(const std::string& what, const Sight& sight);
    void await(const Text& text);
    void await(const Target& button, bool pressed = false);

    /// Waits for the button, then holds the mouse button down on it.
    void press(const Target& button);
    void click(const Target& button);

    /// Holds a key until the game has answered.
    void hold(const std::string& key_name, const Text& answer);
    /// Presses a key again and again, for screens that throw away presses that come too early.
    void insist(const std::string& key_name, const Sight& answered);
    /// Presses F10 until the game has begun a new screenshot.
    void take_screenshot();
    /// Holds Escape through every screen down to the end of the run, and gives its status.
    int escape();

    /// Listens to the next second of the game's sound.
    static Loudness listen();
    static void await_music(bool playing);

    Desktop& desktop() { return desktop_; }
    Bitmap look() { return desktop_.look(menu_palette()); }

private:
    ScratchFolder folder_;
    LoadedAssets assets_;
    Desktop desktop_;
    std::optional<Process> game_;
};

}  // namespace pelor::test
