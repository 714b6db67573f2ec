#include "platform/files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace {

std::string to_slashes(const char* game_path) {
  std::string path = game_path ? game_path : "";
  for (char& ch : path) {
    if (ch == '\\') ch = '/';
  }
  return path;
}

bool exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// The entry of dir named like component without regard to case, or "".
std::string find_case_insensitive(const std::string& dir, const std::string& component) {
  DIR* handle = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!handle) return {};
  std::string found;
  while (dirent* entry = ::readdir(handle)) {
    if (::strcasecmp(entry->d_name, component.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(handle);
  return found;
}

// Open files, keyed by handles that start at 1 and are never reused.
struct file_table {
  std::mutex lock;
  std::map<plain_file, FILE*> open;
  plain_file next = 1;
};

file_table& files() {
  static file_table table;
  return table;
}

FILE* lookup(plain_file file) {
  auto& table = files();
  std::lock_guard guard(table.lock);
  auto it = table.open.find(file);
  return it == table.open.end() ? nullptr : it->second;
}

}  // namespace

std::string resolve_game_path(const char* game_path) {
  std::string path = to_slashes(game_path);
  if (path.empty() || exists(path)) return path;

  // Walk the components, replacing each absent one by a case-insensitive match.
  std::string resolved = path[0] == '/' ? "/" : "";
  size_t start = path[0] == '/' ? 1 : 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string component = path.substr(start, end - start);
    if (!component.empty()) {
      std::string candidate = resolved + component;
      if (!exists(candidate)) {
        std::string match = find_case_insensitive(resolved, component);
        if (match.empty()) return path;
        candidate = resolved + match;
      }
      resolved = candidate;
      if (end < path.size()) resolved += '/';
    }
    start = end + 1;
  }
  return resolved;
}

plain_file plain_open(const char* game_path) {
  std::string path = resolve_game_path(game_path);
  if (path.empty()) return 0;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  FILE* stream = std::fopen(path.c_str(), "rb");
  if (!stream) return 0;
  auto& table = files();
  std::lock_guard guard(table.lock);
  plain_file handle = table.next++;
  table.open[handle] = stream;
  return handle;
}

size_t plain_read(void* buffer, size_t bytes, plain_file file) {
  FILE* stream = lookup(file);
  if (!stream || !buffer) return 0;
  return std::fread(buffer, 1, bytes, stream);
}

int plain_seek(plain_file file, int64_t offset, int origin) {
  FILE* stream = lookup(file);
  if (!stream) return -1;
  return ::fseeko(stream, static_cast<off_t>(offset), origin) == 0 ? 0 : -1;
}

int64_t plain_tell(plain_file file) {
  FILE* stream = lookup(file);
  if (!stream) return -1;
  return static_cast<int64_t>(::ftello(stream));
}

int plain_eof(plain_file file) {
  FILE* stream = lookup(file);
  if (!stream) return 1;
  int ch = std::fgetc(stream);
  if (ch == EOF) return 1;
  std::ungetc(ch, stream);
  return 0;
}

int64_t plain_size(plain_file file) {
  FILE* stream = lookup(file);
  if (!stream) return -1;
  struct stat info {};
  if (::fstat(::fileno(stream), &info) != 0) return -1;
  return static_cast<int64_t>(info.st_size);
}

int plain_close(plain_file file) {
  FILE* stream = nullptr;
  {
    auto& table = files();
    std::lock_guard guard(table.lock);
    auto it = table.open.find(file);
    if (it == table.open.end()) return -1;
    stream = it->second;
    table.open.erase(it);
  }
  std::fclose(stream);
  return 0;
}

bool plain_exists(const char* game_path) {
  return exists(resolve_game_path(game_path));
}

std::string current_directory() {
  std::vector<char> buffer(4096);
  if (!::getcwd(buffer.data(), buffer.size())) return "/";
  return buffer.data();
}
