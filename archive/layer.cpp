/*
 * Keeps the layer's process-wide settings, lock and log sink in function-local statics, so each
 * exists from its first use whatever the order of static initialisation. Init, term and
 * ensure-initialised take the layer lock, call archive_close_unused and then set or clear the
 * initialised flag. The extension and key setters write the settings without taking that lock. Log
 * text goes through a replaceable function pointer that falls back to standard error.
 */
#include "archive/layer.h"

#include <sched.h>

#include <cstdio>
#include <ctime>
#include <cstring>

#include "archive/cache.h"
#include "archive/code_page.h"
#include "archive/plain_files.h"

namespace {

// Its lines carry the game's name like every other line the game prints.
void log_to_stderr(std::u16string_view text) {
  // The UTF-16 text is converted to UTF-8 and written as raw bytes with no newline added, so each
  // message must carry its own line end.
  const std::string bytes = "quillmere: " + utf16_to_utf8(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stderr);
}

archive_log_sink& log_sink() {
  static archive_log_sink sink = log_to_stderr;
  return sink;
}

constexpr size_t max_extension_units = 63;

}  // namespace

archive_layer_settings& archive_settings() {
  static archive_layer_settings settings;
  return settings;
}

// The lock lives as long as the process: a thread may still be inside an
// open when another ends the layer, so it is never deleted.
std::mutex& archive_layer_lock() {
  static std::mutex lock;
  return lock;
}

int archive_layer_init() {
  std::lock_guard guard(archive_layer_lock());
  auto& settings = archive_settings();
  // A second init returns -1 and changes nothing, including skipping archive_close_unused.
  if (settings.initialised) return -1;
  archive_close_unused();
  settings.initialised = true;
  return 0;
}

int archive_layer_term() {
  std::lock_guard guard(archive_layer_lock());
  auto& settings = archive_settings();
  if (!settings.initialised) return -1;
  archive_close_unused();
  settings.initialised = false;
  return 0;
}

void archive_layer_ensure_initialised() {
  std::lock_guard guard(archive_layer_lock());
  auto& settings = archive_settings();
  // Unlike archive_layer_init, finding the layer already initialised is not an error here; there
  // is nothing to report.
  if (settings.initialised) return;
  archive_close_unused();
  settings.initialised = true;
}

int archive_set_extension(const char16_t* text) {
  auto& settings = archive_settings();
  const size_t length = utf16_length(text);
  // An empty or over-long text resets to the default "ARC" and still returns 0; for example, 64
  // units falls back to "ARC".
  if (length == 0 || length > max_extension_units) {
    settings.extension.clear();
    settings.extension_length = 0;
    return 0;
  }
  settings.extension.assign(text, length);
  settings.extension_length = static_cast<int>(length);
  return 0;
}

int archive_set_key_string(const char* text) {
  auto& settings = archive_settings();
  // Zeroing all 13 bytes and then copying at most 12 keeps the last byte zero, so the key stays
  // terminated; a 20-byte text keeps its first 12 bytes.
  settings.key_string.fill('\0');
  // An empty text is taken as no key, like null.
  if (!text || text[0] == '\0') {
    settings.key_set = false;
    return 0;
  }
  settings.key_set = true;
  std::strncpy(settings.key_string.data(), text, settings.key_string.size() - 1);
  return 0;
}

std::u16string archive_extension() {
  const auto& settings = archive_settings();
  return settings.extension_length == 0 ? std::u16string(u"ARC") : settings.extension;
}

const char* archive_key_string_or_null() {
  const auto& settings = archive_settings();
  return settings.key_set ? settings.key_string.data() : nullptr;
}

int archive_set_current_dir(const char16_t* path) {
  set_current_directory(path);
  return 0;
}

int archive_get_current_dir(char16_t* buffer) {
  // The slot carries no size; the layer's path buffers hold 1536 units.
  copy_utf16(buffer, archive_path_units, get_current_directory());
  return 0;
}

int archive_get_current_dir_sized(char16_t* buffer, size_t bytes) {
  // An odd byte count drops the last byte; for example, 9 bytes give room for 4 units.
  copy_utf16(buffer, bytes / sizeof(char16_t), get_current_directory());
  return 0;
}

// A null sink restores the default, so archive_log_write never calls through a null pointer.
void set_archive_log_sink(archive_log_sink sink) { log_sink() = sink ? sink : log_to_stderr; }

void archive_log_write(std::u16string_view text) { log_sink()(text); }

void archive_sleep_ms(int ms) {
  // Zero or a negative count yields the processor instead of sleeping; a positive count becomes
  // nanoseconds, so 5 ms is 5000000.
  if (ms <= 0) {
    sched_yield();
    return;
  }
  timespec pause{0, static_cast<long>(ms) * 1000000L};
  nanosleep(&pause, nullptr);
}
