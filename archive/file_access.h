// The table of thirteen file operations through which the platform opens
// and reads every asset file, and the two built-in sets that fill it: the
// archive set (archives first, loose files second) and the plain set.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

using kit_file = int64_t;    // 0 means failure
using kit_search = int64_t;  // -1 means failure

// What a directory search reports of one file. Dates are year, month, day,
// hour, minute, second in local time.
struct KitFileInfo {
  std::array<char16_t, 260> name{};
  int is_directory = 0;
  uint64_t size = 0;
  std::array<int, 6> creation{};
  std::array<int, 6> last_write{};
};

struct FileAccessTable {
  kit_file (*open)(const char16_t* path, int mode, int one, int async) = nullptr;
  int (*close)(kit_file file) = nullptr;
  int64_t (*tell)(kit_file file) = nullptr;
  int (*seek)(kit_file file, int64_t offset, int whence) = nullptr;
  // Whole items read, or -1 for a bad handle.
  int64_t (*read)(void* buffer, uint64_t item_size, uint64_t item_count, kit_file file) = nullptr;
  int (*eof)(kit_file file) = nullptr;
  int (*idle)(kit_file file) = nullptr;
  int (*set_current_dir)(const char16_t* path) = nullptr;
  int (*get_current_dir)(char16_t* buffer) = nullptr;
  int (*get_current_dir_sized)(char16_t* buffer, size_t bytes) = nullptr;
  kit_search (*find_first)(const char16_t* pattern, KitFileInfo* info) = nullptr;
  int (*find_next)(kit_search search, KitFileInfo* info) = nullptr;
  int (*find_close)(kit_search search) = nullptr;
};

extern const FileAccessTable archive_access_set;
extern const FileAccessTable plain_access_set;

// The plain-files flag: 1 sends the built-in set to plain files.
int plain_files_flag();
void set_plain_files_flag(int flag);

// Installs a caller's table (copied), or with null the built-in set that
// matches the plain-files flag. Returns 0.
int install_file_access_set(const FileAccessTable* table);
// 1 when the table holds the built-in set that matches the plain-files flag.
int file_access_is_builtin();
// The table as installed now.
const FileAccessTable& file_access_table();

// Routes the platform's asset streams (platform/asset_io.h) through the
// table, so every image, sound and music file is opened by its slots.
void install_table_asset_source();
