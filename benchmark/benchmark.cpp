// Times a frame, a tick and the building of the explosion, on the real screen. Needs a display.

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/shared_state.h"
#include "play/explosion_frames.h"
#include "play/game_state.h"
#include "play/game_tick.h"
#include "play/render_frame.h"
#include "shell/datafile_loader.h"
#include "shell/drawing.h"
#include "shell/fatal_error.h"

namespace {
// Each thread has its own count, so only allocations on the measuring thread show up in the
// result.
thread_local int allocations = 0;
}

// Counts the library's allocations as well as ours, and hands them on to the C library.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size) noexcept {
    ++allocations;
    // Calling malloc here would recurse without end. Direct calls to calloc and realloc aren't
    // counted.
    return __libc_malloc(size);
}

namespace pelor {
namespace {

void measure(benchmark::State& state, void (*step)()) {
    reset_game_state();
    // All slots are filled, with the boulders 60 apart from y = 60 on, so that the steps are timed
    // under a full load.
    boulder_count = boulder_slots;
    for (int slot = 0; slot < boulder_slots; ++slot) {
        boulders[slot].y = 60 + 60 * slot;
    }
    key[KEY_UP] = 1;
    key[KEY_SPACE] = 1;
    game_tick();

    // The setup and the first tick stay out of both the count and the time.
    allocations = 0;
    for ([[maybe_unused]] auto round : state) {
        step();
    }
    // Read before the counters are touched, as adding an entry can itself allocate.
    const int counted = allocations;
    state.counters["allocations"] = benchmark::Counter(counted, benchmark::Counter::kAvgIterations);
}

void clear_and_copy() {
    clear_bitmap(back_buffer);
    copy_screenful(back_buffer, screen);
}

void rebuild_explosion() {
    // There is a set to destroy from set_up or from the round before, and the rebuilt one is left
    // for whatever runs next.
    destroy_explosion_frames();
    build_explosion_frames();
}

BENCHMARK_CAPTURE(measure, bare_frame, clear_and_copy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(measure, full_frame, render_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(measure, tick_at_full_scroll, game_tick);
BENCHMARK_CAPTURE(measure, explosion_frames, rebuild_explosion)->Unit(benchmark::kMillisecond);

void set_up() {
    if (allegro_init() != 0 ||
        set_gfx_mode(GFX_AUTODETECT, screen_width, screen_height, 0, 0) != 0) {
        fatal_error("The benchmark needs a display");
    }
    // This comes before loading, so that a relative file name is looked up in the game's
    // directory.
    std::filesystem::current_path(PELOR_GAME_DIR);
    if (load_checked_datafile(game_file)) {
        fatal_error("Cannot load pelor.dat");
    }
    set_palette(startup_palette());
    back_buffer = allocated(create_bitmap(screen_width, screen_height));
    build_explosion_frames();
}

}  // namespace
}  // namespace pelor

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The benchmarks use the back buffer and the explosion frames, so these must exist before any
    // of them runs.
    pelor::set_up();
    benchmark::RunSpecifiedBenchmarks();
}
