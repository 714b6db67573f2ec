// The six settings and "setting.dat".
#pragma once

#include <cstdint>

// Held in this order; the options page backs them up as one block.
struct settings_block {
  int32_t bgm_volume = 255;
  int32_t sound_volume = 255;
  int32_t screen_mode = 0;
  int32_t auto_save = 1;
  int32_t frame_skip = 1;
  int32_t time_view = 0;
};

extern settings_block settings;

// The six values under their own names.
inline int32_t& bgm_volume = settings.bgm_volume;
inline int32_t& sound_volume = settings.sound_volume;
inline int32_t& screen_mode = settings.screen_mode;
inline int32_t& auto_save = settings.auto_save;
inline int32_t& frame_skip = settings.frame_skip;
inline int32_t& time_view = settings.time_view;

void reset_settings();
void load_settings();
// Writes "setting.dat" safely (temporary file, then rename); false, with
// one line on the error output, on failure.
bool save_settings();
