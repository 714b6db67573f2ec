/*
 * Maps game paths to native files and keeps plain file handles over POSIX descriptors. A game path
 * is turned to forward slashes and, when the exact name is absent, resolved one component at a
 * time against directory listings without regard to case. The plain_ open and existence checks all
 * go through that resolution. Opened descriptors live in one mutex-guarded table keyed by
 * ever-increasing handles, and each read, seek, size or map call looks its descriptor up there
 * first, so a closed or unknown handle just fails. The rest saves files through a temporary name,
 * renames without replacing, opens the game's own files without blocking and prints the one-line
 * save and read-aside reports.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace {

// A null game path becomes "", which resolve_game_path returns unchanged and plain_open_status
// refuses.
std::string to_slashes(const char* game_path) {
  std::string path = game_path ? game_path : "";
  for (char& ch : path) {
    if (ch == '\\') ch = '/';
  }
  return path;
}

// stat follows links, so a link to an existing file counts and a dangling one does not.
bool exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// The entry of dir named like component without regard to case, or "".
std::string find_case_insensitive(const std::string& dir, const std::string& component) {
  // An empty dir stands for the current directory, as resolve_game_path passes "" for a relative
  // path's first component. When several names differ only in case, the first that readdir yields
  // wins.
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

// Open files by descriptor, keyed by handles that start at 1 and are never reused.
struct file_table {
  std::mutex lock;
  std::map<plain_file, int> open;
  // Starts at 1 so that 0 stays the failure value of plain_open.
  plain_file next = 1;
};

file_table& files() {
  // A function-local static, built once on first use even when several threads get here together.
  static file_table table;
  return table;
}

// Files the game writes hold nothing secret; like the files it replaces they
// stay readable by others, but only their owner may change them.
constexpr mode_t written_file_mode = 0644;

// Reads errno at once, so it must be called before anything else can change errno.
write_failure failure_of(const char* name) {
  return {name, std::error_code(errno, std::system_category())};
}

// Loops over short writes and retries on EINTR. A write of 0 bytes is given EIO, so failure_of
// reports a real error rather than a stale errno.
bool write_all(int fd, std::span<const std::byte> bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd, bytes.data(), bytes.size());
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      if (done == 0) errno = EIO;
      return false;
    }
    bytes = bytes.subspan(static_cast<size_t>(done));
  }
  return true;
}

// -1 for an unknown or closed handle, which every caller treats as failure. The lock covers only
// the lookup; the descriptor is used after it is released.
int lookup(plain_file file) {
  auto& table = files();
  std::lock_guard guard(table.lock);
  auto it = table.open.find(file);
  return it == table.open.end() ? -1 : it->second;
}

}  // namespace

// Example: "Data\\Foo.PNG" with only data/foo.png on disk becomes "Data/Foo.PNG", which is absent.
// "Data" matches "data" in ".", giving "data/", and "Foo.PNG" matches "foo.png" in "data/", giving
// "data/foo.png".
std::string resolve_game_path(const char* game_path) {
  std::string path = to_slashes(game_path);
  // The exact name costs one stat and no directory listing.
  if (path.empty() || exists(path)) return path;

  // Walk the components, replacing each absent one by a case-insensitive match.
  std::string resolved = path[0] == '/' ? "/" : "";
  size_t start = path[0] == '/' ? 1 : 0;
  // <= lets the component after the last slash be read. Empty components from "//" or a trailing
  // slash are skipped.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string component = path.substr(start, end - start);
    if (!component.empty()) {
      std::string candidate = resolved + component;
      if (!exists(candidate)) {
        std::string match = find_case_insensitive(resolved, component);
        // One unmatched component gives back the whole slashed path, so the later open or stat
        // fails on it.
        if (match.empty()) return path;
        candidate = resolved + match;
      }
      resolved = candidate;
      // A slash goes only between components, never after the last.
      if (end < path.size()) resolved += '/';
    }
    start = end + 1;
  }
  return resolved;
}

plain_file plain_open_status(const char* game_path, bool* out_of_descriptors) {
  // Cleared first, so every failure other than the open itself leaves it false.
  if (out_of_descriptors) *out_of_descriptors = false;
  std::string path = resolve_game_path(game_path);
  if (path.empty()) return 0;
  // Non-blocking, so that opening a FIFO returns at once; fstat refuses it.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // EMFILE is this process's limit, ENFILE the system's.
    if (out_of_descriptors) *out_of_descriptors = errno == EMFILE || errno == ENFILE;
    return 0;
  }
  struct stat info {};
  // Only regular files get a handle; any other descriptor is closed here, so nothing leaks.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return 0;
  }
  auto& table = files();
  std::lock_guard guard(table.lock);
  plain_file handle = table.next++;
  table.open[handle] = fd;
  return handle;
}

plain_file plain_open(const char* game_path) { return plain_open_status(game_path, nullptr); }

// Reads until bytes are in, end of file or an error. A short count does not say which.
size_t plain_read(void* buffer, size_t bytes, plain_file file) {
  int fd = lookup(file);
  if (fd < 0 || !buffer) return 0;
  auto* out = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < bytes) {
    ssize_t got = ::read(fd, out + done, bytes - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

size_t plain_read_at(void* buffer, size_t bytes, uint64_t offset, plain_file file) {
  int fd = lookup(file);
  if (fd < 0 || !buffer) return 0;
  auto* out = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < bytes) {
    // pread leaves the file position alone; the offset moves with what has already been read.
    ssize_t got = ::pread(fd, out + done, bytes - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

int plain_seek(plain_file file, int64_t offset, int origin) {
  int fd = lookup(file);
  if (fd < 0) return -1;
  return ::lseek(fd, static_cast<off_t>(offset), origin) < 0 ? -1 : 0;
}

int64_t plain_tell(plain_file file) {
  int fd = lookup(file);
  if (fd < 0) return -1;
  return static_cast<int64_t>(::lseek(fd, 0, SEEK_CUR));
}

// A position past the size also counts as the end, and failure reports the end, so read loops
// stop.
int plain_eof(plain_file file) {
  int fd = lookup(file);
  if (fd < 0) return 1;
  struct stat info {};
  off_t at = ::lseek(fd, 0, SEEK_CUR);
  if (at < 0 || ::fstat(fd, &info) != 0) return 1;
  return at >= info.st_size ? 1 : 0;
}

int64_t plain_size(plain_file file) {
  int fd = lookup(file);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0) return -1;
  return static_cast<int64_t>(info.st_size);
}

plain_mapping plain_map(plain_file file) {
  const int fd = lookup(file);
  const int64_t size = plain_size(file);
  if (fd < 0 || size <= 0) return {};
  // Maps the size fstat reports now. An empty file gives an empty mapping, since size <= 0 returns
  // before mmap.
  void* bytes = ::mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_SHARED, fd, 0);
  if (bytes == MAP_FAILED) return {};
  return {static_cast<const uint8_t*>(bytes), static_cast<uint64_t>(size)};
}

void plain_unmap(plain_mapping& mapping) {
  if (mapping.bytes) ::munmap(const_cast<uint8_t*>(mapping.bytes), static_cast<size_t>(mapping.size));
  mapping = {};
}

// The entry is erased under the lock, but close runs after it is released. Handles are not reused,
// so a second close returns -1.
int plain_close(plain_file file) {
  int fd = -1;
  {
    auto& table = files();
    std::lock_guard guard(table.lock);
    auto it = table.open.find(file);
    if (it == table.open.end()) return -1;
    fd = it->second;
    table.open.erase(it);
  }
  ::close(fd);
  return 0;
}

bool plain_exists(const char* game_path) {
  return exists(resolve_game_path(game_path));
}

bool plain_folder_exists(const char* game_path) {
  struct stat info {};
  return ::stat(resolve_game_path(game_path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string current_directory() {
  std::array<char, 4096> buffer;  // filled by getcwd, so left uninitialised
  // A working directory longer than the buffer, or any getcwd failure, gives "/".
  if (!::getcwd(buffer.data(), buffer.size())) return "/";
  return buffer.data();
}

std::FILE* open_regular_file(const char* path, file_found* found) {
  file_found result = file_found::opened;
  std::FILE* file = nullptr;
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat info {};
  if (fd < 0) {
    // Only ENOENT and ENOTDIR mean missing; every other open error is unreadable.
    result = errno == ENOENT || errno == ENOTDIR ? file_found::missing : file_found::unreadable;
  } else if (::fstat(fd, &info) != 0) {
    result = file_found::unreadable;
  } else if (!S_ISREG(info.st_mode)) {
    result = file_found::not_regular;
  } else if ((file = ::fdopen(fd, "rb")) == nullptr) {
    result = file_found::unreadable;
  }
  // Once fdopen succeeds the FILE owns the descriptor; otherwise it is closed here.
  if (file == nullptr && fd >= 0) ::close(fd);
  if (found) *found = result;
  return file;
}

rename_result rename_without_replacing(const char* from, const char* to) {
  // RENAME_NOREPLACE makes the check and the rename one step, failing with EEXIST.
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return rename_result::done;
  if (errno == EEXIST) return rename_result::name_taken;
  // EINVAL or ENOSYS means the flag or the call is unsupported here, so the check is made by hand.
  if (errno != EINVAL && errno != ENOSYS) return rename_result::failed;
  // A file system without the no-replace rename: look first.
  struct stat info {};
  // lstat, so even a dangling link under that name counts as taken.
  if (::lstat(to, &info) == 0) return rename_result::name_taken;
  return std::rename(from, to) == 0 ? rename_result::done : rename_result::failed;
}

std::optional<write_failure> replace_file(const char* path, const char* temporary_path,
                                          std::span<const std::byte> bytes) {
  // Removing a link never touches what it names; a folder of that name stays
  // and fails the save.
  if (::unlink(temporary_path) != 0 && errno != ENOENT) return failure_of(temporary_path);
  // O_EXCL with O_NOFOLLOW fails if anything, a link included, appeared under the name since the
  // unlink.
  const int fd = ::open(temporary_path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        written_file_mode);
  if (fd < 0) return failure_of(temporary_path);
  std::optional<write_failure> failure;
  // fsync before the rename, so the name never points at data still unwritten.
  if (!write_all(fd, bytes) || ::fsync(fd) != 0) failure = failure_of(temporary_path);
  // A close error is kept only when nothing failed before it, so the first error is the one
  // reported.
  if (::close(fd) != 0 && !failure) failure = failure_of(temporary_path);
  if (!failure && ::rename(temporary_path, path) != 0) failure = failure_of(path);
  // Removed on every failure, so no temporary file stays behind.
  if (failure) ::unlink(temporary_path);
  return failure;
}

void report_unsaved(const char* name, std::string_view reason) {
  // %.*s because a string_view need not end in a null byte.
  std::fprintf(stderr, "quillmere: could not save %s: %.*s\n", name,
               static_cast<int>(reason.size()), reason.data());
}

void report_unsaved(const char* name, const write_failure& failure) {
  const std::string reason = failure.error.message();
  if (failure.name == name) {
    report_unsaved(name, reason);
  } else {
    report_unsaved(name, failure.name + ": " + reason);
  }
}

void report_kept_aside(const char* name, const char* kept_name, std::string_view what_next) {
  std::fprintf(stderr, "quillmere: %s could not be read; kept as %s, %.*s\n", name, kept_name,
               static_cast<int>(what_next.size()), what_next.data());
}
