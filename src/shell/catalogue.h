#pragma once

// Where each picture, font, palette and sound lies in the three datafiles. The game, its start-up
// check and the asset build all go by this list.

#include <allegro.h>

#include <array>

#include "common/geometry.h"
#include "common/shared_state.h"

namespace pelor {

struct Datafile {
    const char* name;
    DATAFILE*& objects;  ///< Null until the file is loaded.
};

/// A run of objects that a datafile must hold.
struct CatalogueEntry {
    const Datafile* file;
    int position;
    int type;          ///< One of the library's DAT_ constants.
    const char* name;  ///< Also what the asset build calls the object's file.
    int frames;
    Size least_size;  ///< For pictures that are copied as a block of a fixed size.
};

template <typename Object>
inline constexpr int object_type = DAT_DATA;
template <>
inline constexpr int object_type<BITMAP> = DAT_BITMAP;
template <>
inline constexpr int object_type<RLE_SPRITE> = DAT_RLE_SPRITE;
template <>
inline constexpr int object_type<RGB> = DAT_PALETTE;
template <>
inline constexpr int object_type<FONT> = DAT_FONT;
template <>
inline constexpr int object_type<SAMPLE> = DAT_SAMPLE;
template <>
inline constexpr int object_type<MIDI> = DAT_MIDI;

/// A catalogue entry that knows its type. Call it to get the loaded object: `ship_sprite()`.
template <typename Object>
struct Asset {
    constexpr Asset(const Datafile& file, int position, const char* name, int frames = 1)
        : entry{&file, position, object_type<Object>, name, frames, {}} {}

    constexpr Asset(const Datafile& file, int position, const char* name, Size least_size)
        : entry{&file, position, object_type<Object>, name, 1, least_size} {}

    Object* operator()(int frame = 0) const {
        return static_cast<Object*>(entry.file->objects[entry.position + frame].dat);
    }

    CatalogueEntry entry;
};

inline constexpr int boulder_kinds = 5;
inline constexpr int frames_per_boulder = 18;
/// A boulder turns once in this many frames. The remaining ones repeat the first.
inline constexpr int frames_per_turn = 15;
inline constexpr int boulder_frames = boulder_kinds * frames_per_boulder;
inline constexpr int flame_frames = 7;

inline constexpr Size step_button_size{30, 30};

inline constexpr Datafile game_file{"pelor.dat", game_data};
inline constexpr Asset<RLE_SPRITE> boulder_sprite{game_file, 0, "boulder", boulder_frames};
inline constexpr Asset<SAMPLE> explosion_sample{game_file, 90, "explosion_sound"};
inline constexpr Asset<BITMAP> credits_picture{game_file, 91, "credits", full_screen};
inline constexpr Asset<RLE_SPRITE> flame_sprite{game_file, 92, "flame", flame_frames};
inline constexpr Asset<RGB> startup_palette{game_file, 100, "startup_palette"};
inline constexpr Asset<BITMAP> status_overlay{game_file, 101, "status_overlay"};
inline constexpr Asset<FONT> pause_font{game_file, 102, "pause_font"};
inline constexpr Asset<RLE_SPRITE> ship_sprite{game_file, 103, "ship"};
inline constexpr Asset<RLE_SPRITE> shot_sprite{game_file, 104, "shot"};
inline constexpr Asset<SAMPLE> shot_sample{game_file, 105, "shot_sound"};
inline constexpr Asset<FONT> status_font{game_file, 106, "status_font"};
inline constexpr Asset<BITMAP> title_picture{game_file, 108, "title", full_screen};
inline constexpr Asset<RGB> title_palette{game_file, 109, "title_palette"};

inline constexpr Datafile gui_file{"graphics.dat", gui_data};
inline constexpr Asset<BITMAP> menu_button_image{gui_file, 1, "menu_button"};
inline constexpr Asset<BITMAP> decrease_image{gui_file, 2, "decrease", step_button_size};
inline constexpr Asset<BITMAP> increase_image{gui_file, 4, "increase", step_button_size};
inline constexpr Asset<BITMAP> title_button_image{gui_file, 5, "title_button"};
inline constexpr Asset<FONT> title_font{gui_file, 7, "title_font"};
inline constexpr Asset<FONT> caption_font{gui_file, 19, "caption_font"};
inline constexpr Asset<BITMAP> logo_picture{gui_file, 21, "logo"};
inline constexpr Asset<FONT> list_font{gui_file, 23, "list_font"};
inline constexpr Asset<BITMAP> background_pattern{gui_file, 25, "pattern"};
inline constexpr Asset<RGB> menu_palette{gui_file, 26, "menu_palette"};

inline constexpr Datafile sound_file{"sounds.dat", sound_data};
inline constexpr Asset<SAMPLE> click_sample{sound_file, 0, "click_sound"};
inline constexpr Asset<SAMPLE> jingle_sample{sound_file, 4, "jingle_sound"};
inline constexpr Asset<SAMPLE> typing_sample{sound_file, 5, "typing_sound"};
inline constexpr Asset<MIDI> menu_music{sound_file, 6, "music"};

inline constexpr std::array datafiles{&game_file, &gui_file, &sound_file};

/// Every entry above, in the order of files and positions.
inline constexpr std::array catalogue{
    boulder_sprite.entry,     explosion_sample.entry,   credits_picture.entry, flame_sprite.entry,
    startup_palette.entry,    status_overlay.entry,     pause_font.entry,      ship_sprite.entry,
    shot_sprite.entry,        shot_sample.entry,        status_font.entry,     title_picture.entry,
    title_palette.entry,      menu_button_image.entry,  decrease_image.entry,  increase_image.entry,
    title_button_image.entry, title_font.entry,         caption_font.entry,    logo_picture.entry,
    list_font.entry,          background_pattern.entry, menu_palette.entry,    click_sample.entry,
    jingle_sample.entry,      typing_sample.entry,      menu_music.entry,
};

/// The entry that covers a position, or null where the game uses nothing.
constexpr const CatalogueEntry* entry_at(const Datafile& file, int position) {
    for (const CatalogueEntry& entry : catalogue) {
        const int frame = position - entry.position;
        if (entry.file == &file && frame >= 0 && frame < entry.frames) {
            return &entry;
        }
    }
    return nullptr;
}

/// How many objects a datafile holds up to the last one that the game uses.
constexpr int objects_needed(const Datafile& file) {
    int count = 0;
    for (const CatalogueEntry& entry : catalogue) {
        if (entry.file == &file) {
            count = entry.position + entry.frames;
        }
    }
    return count;
}

}  // namespace pelor
