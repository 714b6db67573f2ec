/*
 * Thin entry points that set up the archive layer and the file-access table, convert the game's
 * code-page text to UTF-16 for the layer, and save the working directory at start-up so that
 * shut-down can put it back.
 */
#include "archive/archive.h"

#include <string>

#include "archive/code_page.h"
#include "archive/file_access.h"
#include "archive/layer.h"
#include "archive/plain_files.h"

namespace {

constexpr size_t saved_dir_bytes = 3072;
constexpr size_t extension_buffer_bytes = 2048;

std::u16string& saved_directory() {
  static std::u16string directory;
  return directory;
}

}  // namespace

int set_use_archives(int flag) {
  install_table_asset_source();
  const int want_plain = flag == 0 ? 1 : 0;
  // Nothing changes when the wanted mode is already in force.
  if (want_plain == plain_files_flag()) return 0;
  const int was_builtin = file_access_is_builtin();
  set_plain_files_flag(want_plain);
  // The built-in set is reinstalled only when it was active before, so that it picks up the new
  // mode.
  if (was_builtin) install_file_access_set(nullptr);
  return 0;
}

int set_archive_extension(const char* text) {
  std::u16string wide;
  if (text) code_page_to_utf16(text, kit_char_code_page, wide);
  // Longer text is cut to 1023 units, leaving room for a terminator in the 2048-byte buffer.
  if (wide.size() * sizeof(char16_t) >= extension_buffer_bytes) {
    wide.resize(extension_buffer_bytes / sizeof(char16_t) - 1);
  }
  return archive_set_extension(wide.c_str());
}

int set_archive_key(const char* text) { return archive_set_key_string(text); }

int archive_kit_start() {
  archive_layer_init();
  install_file_access_set(nullptr);
  install_table_asset_source();
  std::u16string directory(saved_dir_bytes / sizeof(char16_t), u'\0');
  file_access_table().get_current_dir_sized(directory.data(), saved_dir_bytes);
  // Cut back to the first null unit, so the saved path carries no trailing nulls.
  directory.resize(utf16_length(directory.c_str()));
  saved_directory() = directory;
  return 0;
}

int archive_kit_shutdown() {
  if (!saved_directory().empty()) file_access_table().set_current_dir(saved_directory().c_str());
  archive_layer_term();
  return 0;
}
