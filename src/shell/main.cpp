#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "common/geometry.h"
#include "common/high_scores.h"
#include "common/settings.h"
#include "common/shared_state.h"
#include "play/explosion_frames.h"
#include "play/game_state.h"
#include "play/play_loop.h"
#include "shell/audio.h"
#include "shell/catalogue.h"
#include "shell/datafile_loader.h"
#include "shell/fatal_error.h"
#include "shell/high_score_file.h"
#include "shell/title_screen.h"

namespace pelor {
namespace {

constexpr int colour_depth = 8;
constexpr int closing_fade_speed = 2;

void print_progress(const char* text) {
    std::printf("%s", text);
    std::fflush(stdout);
}

bool file_present(const char* name) {
    return file_exists(name, FA_RDONLY | FA_ARCH, nullptr) != 0;
}

void report_graphics_failure(const char* reason) {
    allegro_message("Error setting graphics mode\n%s\n", reason);
}

bool set_up_screen_and_input() {
    if (allegro_init() != 0) {
        // The library gives no reason of its own here, and would crash if we went on.
        report_graphics_failure(
            "Cannot open a display. Start Pelor from a graphical desktop, with DISPLAY set.");
        return false;
    }
    install_keyboard();
    install_mouse();
    install_timer();
    if (set_gfx_mode(GFX_AUTODETECT, screen_width, screen_height, 0, 0) != 0) {
        report_graphics_failure(allegro_error);
        return false;
    }
    return true;
}

/// Reports on the console. The library would rather wait in a message box, which nobody could
/// close: the full screen covers it and holds on to the mouse and the keyboard.
void report_missing_device(const char* device) {
    const auto message_box = std::exchange(system_driver->message, nullptr);
    allegro_message("Error initializing %s\n%s\n", device, allegro_error);
    system_driver->message = message_box;
}

void set_up_joystick() {
    if (install_joystick(JOY_TYPE_AUTODETECT) != 0) {
        report_missing_device("joystick");
        install_joystick(JOY_TYPE_NONE);
    }
}

void set_up_sound(const char* program_path) {
    print_progress("\nChecking for sound drives and installing if possible...");
    if (install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, program_path) != 0) {
        report_missing_device("sound");
        print_progress("\nLoading without sound.No sound card detected");
        sound_on = false;
        music_on = false;
        install_sound(DIGI_NONE, MIDI_NONE, nullptr);
    }
    // Otherwise the library reads its instruments at every start of the tune and leaves their file
    // open each time, until a long evening ends with no descriptor left for the high scores.
    load_midi_patches();
}

void load_high_scores() {
    if (!file_present(high_score_file_name)) {
        reset_high_scores();
    } else if (!read_high_scores()) {
        fatal_error("Error reading file:pelor.hsc\nDelete it and try running again.\n");
    }
}

void require_datafile(const Datafile& file) {
    const std::string name = file.name;
    if (!file_present(file.name)) {
        fatal_error(("Cannot find file " + name).c_str());
    }
    if (const DatafileFault fault = load_checked_datafile(file)) {
        fatal_error(("File " + name + " " + *fault).c_str());
    }
}

void load_datafiles() {
    print_progress("Loading main data...\n");
    require_datafile(game_file);
    print_progress("Loading graphics....\n");
    require_datafile(gui_file);
    print_progress("\nAlmost done...");
    print_progress("Loading sounds...\n");
    require_datafile(sound_file);
}

// Only systems that run timers as interrupts need this; elsewhere the macros are empty.
void lock_memory() {
    LOCK_VARIABLE(tick_count);
    LOCK_FUNCTION(tick_handler);
    LOCK_VARIABLE(score);
    LOCK_VARIABLE(health);
    LOCK_VARIABLE(wave);
}

void create_back_buffer() {
    back_buffer = allocated(create_bitmap(screen_width, screen_height));
    clear_bitmap(back_buffer);
}

void start_up(const char* program_path) {
    set_up_joystick();
    set_up_sound(program_path);
    load_high_scores();
    load_datafiles();
    set_color_depth(colour_depth);
    set_palette(startup_palette());
    build_explosion_frames();
    start_music();
    create_title_buttons();
    lock_memory();
    create_back_buffer();
    start_music();  // From the top again, together with the title.
}

void shut_down() {
    stop_midi();
    fade_out(closing_fade_speed);
    const bool scores_saved = write_high_scores();
    destroy_bitmap(back_buffer);
    stop_midi();
    destroy_explosion_frames();
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    unload_datafiles();
    allegro_exit();
    if (!scores_saved) {
        fatal_error("Cannot write file pelor.hsc");
    }
}

}  // namespace
}  // namespace pelor

int main(int /*argc*/, char* argv[]) {
    if (!pelor::set_up_screen_and_input()) {
        return EXIT_FAILURE;
    }
    pelor::start_up(argv[0]);
    pelor::title_screen();
    pelor::shut_down();
    return EXIT_SUCCESS;
}
END_OF_MAIN()
