// The archive layer's settings and life cycle: the extension and key of the
// archives, the layer lock, start-up and shut-down, and the log.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

struct archive_layer_settings {
  bool initialised = false;
  std::u16string extension;   // 1 to 63 units, or empty for the default
  int extension_length = 0;   // 0: "ARC" applies
  bool key_set = false;
  std::array<char, 13> key_string{};  // 12 bytes and the terminator
};

archive_layer_settings& archive_settings();

// Serialises opening and closing (and searches) across threads.
std::mutex& archive_layer_lock();

int archive_layer_init();  // 0, or -1 when already initialised
int archive_layer_term();  // 0, or -1 when not initialised
// Initialises on first use; callers hold no lock.
void archive_layer_ensure_initialised();

int archive_set_extension(const char16_t* text);  // 0
int archive_set_key_string(const char* text);     // 0; null means no key
// The extension after the point of every archive name.
std::u16string archive_extension();
// The key string when one is set, else null.
const char* archive_key_string_or_null();

int archive_set_current_dir(const char16_t* path);
int archive_get_current_dir(char16_t* buffer);
int archive_get_current_dir_sized(char16_t* buffer, size_t bytes);

// Where the layer's two messages go (UTF-16 texts). The default writes them
// to standard error.
using archive_log_sink = void (*)(std::u16string_view text);
void set_archive_log_sink(archive_log_sink sink);
void archive_log_write(std::u16string_view text);

// Sleeps between checks of a pending read (0 yields).
void archive_sleep_ms(int ms);
