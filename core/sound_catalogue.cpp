/*
 * Loads every listed file into the slot of the same index, and applies volumes and music.
 */
#include "core/sound_catalogue.h"

#include <cstdio>
#include <string>

#include "core/settings.h"
#include "platform/headless.h"

std::array<kit_handle, sound_files.size()> sound_handles{};

namespace {

constexpr int sound_buffers = 3;
constexpr int play_type_loop = 3;
constexpr int last_music = 24;

// The fanfare and the death jingles sound at the music volume.
constexpr bool is_jingle(std::string_view name) {
  return name == "Sound\\fanfa.mp3" || name == "Sound\\death.wav" ||
         name == "Sound\\death2.wav" || name == "Sound\\death3.wav";
}

}  // namespace

void load_sounds() {
  for (size_t slot = 0; slot < sound_files.size(); ++slot) {
    const std::string path(sound_files[slot]);
    sound_handles[slot] = load_sound_file(path.c_str(), sound_buffers, -1);
  }
}

void set_effect_volume(int volume) {
  for (size_t slot = 0; slot < sound_files.size(); ++slot) {
    // The four jingles take the music volume: set_effect_volume(100) with bgm_volume 255 leaves
    // the fanfare at 255 and the rest at 100.
    const int level = is_jingle(sound_files[slot]) ? bgm_volume : volume;
    set_sound_volume(level, sound_handles[slot]);
  }
}

void play_bgm(int number) {
  if (headless::enabled()) headless::log_event("music " + std::to_string(number));
  stop_music();
  // Music stops first, so 16 or a number outside 0 to 24 leaves silence; the volume is reapplied
  // either way.
  if (number >= 0 && number <= last_music && number != bgm_silence) {
    char path[32];
    std::snprintf(path, sizeof path, "Sound\\bgm%d.mp3", number);
    play_music_file(path, play_type_loop);
  }
  set_music_volume(bgm_volume);
}
