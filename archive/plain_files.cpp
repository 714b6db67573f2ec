/*
 * Gives the archive layer file and directory services over POSIX. UTF-16 paths become UTF-8, and
 * seek and read are clamped to the file's size. The current directory can be read and set.
 * Wildcard searches take a sorted snapshot of the matches and keep it in a mutex-guarded,
 * process-wide table under an integer handle that find_next walks and find_close drops. File times
 * are converted to local calendar fields.
 */
#include "archive/plain_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <map>
#include <mutex>
#include <vector>

#include "archive/code_page.h"
#include "platform/files.h"

namespace {

// FILETIME counts 100-nanosecond ticks from an earlier epoch than Unix time. Subtracting this many
// seconds turns its seconds into Unix seconds.
constexpr int64_t filetime_unix_offset_seconds = 11644473600LL;

std::string native(const char16_t* path) {
  return path ? utf16_to_utf8(std::u16string_view(path, utf16_length(path))) : std::string();
}

// Fills year, month (1 to 12), day, hour, minute and second. If localtime_r fails, all six are set
// to 0.
void unix_to_local_date(int64_t seconds, std::array<int, 6>& date) {
  std::time_t when = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!::localtime_r(&when, &local)) {
    date.fill(0);
    return;
  }
  date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour, local.tm_min, local.tm_sec};
}

// The operating system's wildcard rule: "*" any run, "?" one character,
// letters compared without regard to case.
bool os_wildcard(const char* name, const char* pattern) {
  // Backtracking match. star remembers the last '*' and resume the name position it began at. On a
  // mismatch the pattern restarts after the star, one name character further. Trace for "abbc"
  // against "a*c": 'c' fails on both 'b's, then matches the final 'c', and the pattern ends, so
  // the result is true.
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name) {
    if (*pattern == '*') {
      star = pattern++;
      resume = name;
    } else if (*pattern == '?' ||
               std::tolower(static_cast<unsigned char>(*pattern)) ==
                   std::tolower(static_cast<unsigned char>(*name))) {
      ++pattern;
      ++name;
    } else if (star) {
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == '\0';
}

struct plain_search {
  std::vector<KitFileInfo> found;
  size_t next = 0;
};

// Handles start at 1 and only grow, so -1 never names a live search and a closed handle is not
// reused.
struct search_table {
  std::mutex lock;
  std::map<kit_search, plain_search> open;
  kit_search next = 1;
};

search_table& searches() {
  static search_table table;
  return table;
}

KitFileInfo describe(const std::string& dir, const std::string& name) {
  KitFileInfo info;
  copy_utf16(info.name.data(), info.name.size(), utf8_to_utf16(name));
  struct stat status {};
  if (::stat((dir + "/" + name).c_str(), &status) == 0) {
    info.is_directory = S_ISDIR(status.st_mode) ? 1 : 0;
    info.size = info.is_directory ? 0 : static_cast<uint64_t>(status.st_size);
    // The creation date is the birth time when statx reports one, and the modification time
    // otherwise. If stat fails, only the name is filled.
    int64_t born = status.st_mtime;
    struct statx extended {};
    if (::statx(AT_FDCWD, (dir + "/" + name).c_str(), 0, STATX_BTIME, &extended) == 0 &&
        (extended.stx_mask & STATX_BTIME)) {
      born = extended.stx_btime.tv_sec;
    }
    unix_to_local_date(born, info.creation);
    unix_to_local_date(status.st_mtime, info.last_write);
  }
  return info;
}

}  // namespace

size_t utf16_length(const char16_t* text) {
  size_t length = 0;
  if (text) {
    while (text[length] != 0) ++length;
  }
  return length;
}

void copy_utf16(char16_t* buffer, size_t units, const std::u16string& text) {
  if (!buffer || units == 0) return;
  // Truncates to units - 1 and always terminates. With 4 units, "abcdef" becomes "abc". A null
  // buffer or 0 units writes nothing.
  size_t count = std::min(units - 1, text.size());
  std::copy_n(text.data(), count, buffer);
  buffer[count] = 0;
}

kit_file plain_file_open_status(const char16_t* path, bool* out_of_descriptors) {
  if (out_of_descriptors) *out_of_descriptors = false;
  if (!path) return 0;
  return plain_open_status(native(path).c_str(), out_of_descriptors);
}

kit_file plain_file_open(const char16_t* path, int /*mode*/, int /*one*/, int /*async*/) {
  return plain_file_open_status(path, nullptr);
}

int plain_file_close(kit_file file) { return plain_close(file); }

int64_t plain_file_tell(kit_file file) { return plain_tell(file); }

int plain_file_seek(kit_file file, int64_t offset, int whence) {
  int64_t size = plain_size(file);
  if (size < 0) return -1;
  int64_t base = 0;
  if (whence == 1) {
    base = plain_tell(file);
  } else if (whence == 2) {
    base = size;
  } else if (whence != 0) {
    return -1;
  }
  int64_t target = 0;
  // An overflowing sum saturates toward the side of the offset, and every target is clamped to [0,
  // size]. With size 100 and whence 2, an offset of -30 gives 70 and an offset of +10 gives 100.
  if (__builtin_add_overflow(base, offset, &target)) target = offset < 0 ? 0 : size;
  target = std::clamp<int64_t>(target, 0, size);
  return plain_seek(file, target, SEEK_SET);
}

int64_t plain_file_read(void* buffer, uint64_t item_size, uint64_t item_count, kit_file file) {
  const int64_t size = plain_size(file);
  if (size < 0) return -1;
  if (item_size == 0 || item_count == 0) return 0;
  uint64_t bytes = 0;
  // An overflowing product saturates before the cap. The result counts whole items only: 10 bytes
  // read with item_size 4 returns 2.
  if (__builtin_mul_overflow(item_size, item_count, &bytes)) bytes = ~uint64_t{0};
  // No read asks for more than the file holds (the read itself stops at its end).
  bytes = std::min<uint64_t>(bytes, static_cast<uint64_t>(size));
  uint64_t got = plain_read(buffer, static_cast<size_t>(bytes), file);
  return static_cast<int64_t>(got / item_size);
}

uint64_t plain_file_read_at(void* buffer, uint64_t bytes, uint64_t offset, kit_file file) {
  return plain_read_at(buffer, static_cast<size_t>(bytes), offset, file);
}

int plain_file_eof(kit_file file) { return plain_eof(file) ? -1 : 0; }

// Reads here are synchronous, so any file whose size is known reports 1 (done); an invalid file
// reports -1.
int plain_file_idle(kit_file file) { return plain_size(file) < 0 ? -1 : 1; }

int64_t plain_file_size(kit_file file) { return plain_size(file); }

std::u16string get_current_directory() { return utf8_to_utf16(current_directory()); }

int set_current_directory(const char16_t* path) {
  if (!path) return -1;
  return ::chdir(resolve_game_path(native(path).c_str()).c_str()) == 0 ? 0 : -1;
}

// The result of the change is ignored, and 0 is always returned.
int plain_set_current_dir(const char16_t* path) {
  set_current_directory(path);
  return 0;
}

int plain_get_current_dir(char16_t* buffer) {
  // The slot carries no size; the layer's path buffers hold 1536 units.
  copy_utf16(buffer, 1536, get_current_directory());
  return 0;
}

int plain_get_current_dir_sized(char16_t* buffer, size_t bytes) {
  copy_utf16(buffer, bytes / sizeof(char16_t), get_current_directory());
  return 0;
}

kit_search plain_find_first(const char16_t* pattern, KitFileInfo* info) {
  std::string whole = native(pattern);
  // Backslashes become slashes and the path is split at the last one. "data\*.pak" gives directory
  // "data" and pattern "*.pak". With no slash the directory is "."; a leading slash alone gives
  // "/".
  std::replace(whole.begin(), whole.end(), '\\', '/');
  const size_t cut = whole.rfind('/');
  std::string dir = cut == std::string::npos ? std::string(1, '.')
                    : cut == 0                 ? std::string(1, '/')
                                               : whole.substr(0, cut);
  const std::string name_pattern = cut == std::string::npos ? whole : whole.substr(cut + 1);
  dir = resolve_game_path(dir.c_str());

  plain_search search;
  if (DIR* handle = ::opendir(dir.c_str())) {
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(handle)) {
      if (os_wildcard(entry->d_name, name_pattern.c_str())) names.emplace_back(entry->d_name);
    }
    ::closedir(handle);
    // Sorting makes the order independent of readdir's order. The snapshot is taken once, so later
    // directory changes do not show.
    std::sort(names.begin(), names.end());
    for (const auto& name : names) search.found.push_back(describe(dir, name));
  }
  // An unopenable directory and a search with no matches both return -1 without taking a handle.
  if (search.found.empty()) return -1;
  if (info) *info = search.found[0];
  search.next = 1;
  auto& table = searches();
  std::lock_guard guard(table.lock);
  kit_search handle = table.next++;
  table.open[handle] = std::move(search);
  return handle;
}

int plain_find_next(kit_search search, KitFileInfo* info) {
  auto& table = searches();
  std::lock_guard guard(table.lock);
  auto it = table.open.find(search);
  // Returns -1 for an unknown handle or an exhausted search. The handle stays in the table until
  // plain_find_close, which ignores unknown handles.
  if (it == table.open.end() || it->second.next >= it->second.found.size()) return -1;
  if (info) *info = it->second.found[it->second.next];
  ++it->second.next;
  return 0;
}

int plain_find_close(kit_search search) {
  auto& table = searches();
  std::lock_guard guard(table.lock);
  table.open.erase(search);
  return 0;
}

void filetime_to_local_date(uint64_t filetime, std::array<int, 6>& date) {
  // Divides by the 10,000,000 ticks in a second, then subtracts the epoch offset. A count of
  // 11644473600 × 10^7 ticks maps to Unix second 0.
  const int64_t seconds = static_cast<int64_t>(filetime / 10000000ULL) - filetime_unix_offset_seconds;
  unix_to_local_date(seconds, date);
}
