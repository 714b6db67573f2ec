/*
 * Keeps the one global settings block and moves it to and from a text file of key-and-number
 * lines. One table pairs each key with a member pointer, so reading and writing walk the same six
 * entries.
 */
#include "core/settings.h"

#include <array>
#include <span>
#include <string>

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

// One line per table entry, in table order rather than struct order: with the defaults the first
// two lines are "Screen:0" and "SoundVol:255".
std::string file_text() {
  std::string text;
  for (const setting_key& entry : setting_keys) {
    text += entry.key;
    text += std::to_string(settings.*entry.value);
    text += '\n';
  }
  return text;
}

}  // namespace

void reset_settings() { settings = settings_block{}; }

void load_settings() {
  // Missing, unreadable or not a regular file: the values stay.
  read_config_file(settings_path, [](const char* line) {
    // Every line is offered to all six keys in turn.
    for (const setting_key& entry : setting_keys) {
      read_keyed_number(line, entry.key, &(settings.*entry.value));
    }
  });
}

bool save_settings() {
  const std::string text = file_text();
  const auto failure = replace_file(settings_path, temporary_path, std::as_bytes(std::span(text)));
  if (failure) {
    report_unsaved(settings_path, *failure);
    return false;
  }
  return true;
}
