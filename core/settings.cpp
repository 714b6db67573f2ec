#include "core/settings.h"

#include <unistd.h>

#include <array>
#include <cstdio>

#include "core/config_line.h"
#include "platform/files.h"

settings_block settings;

namespace {

constexpr const char* settings_path = "setting.dat";
constexpr const char* temporary_path = "setting.dat.tmp";

struct setting_key {
  const char* key;
  int32_t settings_block::*value;
};

// The file's keys in the order they are written and tested.
constexpr std::array<setting_key, 6> setting_keys{{
    {"Screen:", &settings_block::screen_mode},
    {"SoundVol:", &settings_block::sound_volume},
    {"BGMVol:", &settings_block::bgm_volume},
    {"FrameSkip:", &settings_block::frame_skip},
    {"AutoSave:", &settings_block::auto_save},
    {"TimeView:", &settings_block::time_view},
}};

bool write_all(std::FILE* file) {
  for (const setting_key& entry : setting_keys) {
    if (std::fprintf(file, "%s%d\n", entry.key, settings.*entry.value) < 0) return false;
  }
  return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

}  // namespace

void reset_settings() { settings = settings_block{}; }

void load_settings() {
  // Missing, unreadable or not a regular file: the values stay.
  read_config_file(settings_path, [](const char* line) {
    for (const setting_key& entry : setting_keys) {
      read_keyed_number(line, entry.key, &(settings.*entry.value));
    }
  });
}

bool save_settings() {
  // The old file stays whole until the new one is complete on disk.
  std::FILE* file = std::fopen(temporary_path, "w");
  if (file == nullptr) return false;
  const bool written = write_all(file);
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed || std::rename(temporary_path, settings_path) != 0) {
    std::remove(temporary_path);
    return false;
  }
  return true;
}
