// Which archive holds a requested path: full paths, the archive tried for
// each folder on the way, and the cache of opened archives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "archive/state.h"

inline constexpr int archive_cache_slots = 4096;
// The layer's path buffers hold 3072 bytes: 1536 UTF-16 units.
inline constexpr size_t archive_path_units = 1536;

struct ArchiveCacheEntry {
  int use_count = 0;
  ArchiveState state;
  std::u16string path;  // the key by which the cache finds the archive
};

// The full path of a request ("/" separated, no empty, "." or ".." elements
// before the last), relative paths taken from the current directory; null
// gives the current directory. make_full_path upper-cases a to z (the form
// that names are compared in); make_full_path_cased keeps the case (the form
// files are opened with). Both give -1 when the result would not fit the
// layer's path buffers.
int make_full_path(const char16_t* path, std::u16string& full);
int make_full_path_cased(const char16_t* path, std::u16string& full);
void upper_case_ascii(std::u16string& text);

// 0 when an archive holds the path's folder: cache_index gets the archive,
// whose use count is raised for the caller, and inner_path (when not null)
// the rest of the path in the archive's code page, which must fit in
// buffer_bytes with its terminator. -1 otherwise.
int resolve_archive_path(const char16_t* path, int& cache_index, std::string* inner_path,
                         size_t buffer_bytes);

// The cached archive in slot cache_hint, when that slot holds archive_path
// (its use count raised for the caller), else -1.
int reuse_cached_archive(std::u16string_view archive_path, int cache_hint);

// The cache index of the archive at archive_path (the cache key) with its
// use count raised, opening it when it is not cached: from the image when
// one is given, by whole-file load with whole_file, else on demand from
// disk_path (the path in its own case; archive_path when null). -1 on failure.
int open_or_reuse_archive(const char16_t* archive_path, const char16_t* disk_path,
                          uint8_t* image, uint64_t image_size, int copy, int keep_scrambled,
                          int cache_hint, int whole_file, int deferred);

// Opens an archive on demand: header and tables in memory. 0 or -1; after a
// failure the state holds nothing.
int archive_open_file(ArchiveState& state, const char16_t* path, const char* key_string,
                      bool* out_of_descriptors = nullptr);

// Reads length bytes from the file's current position and descrambles them
// from `position` (all ones: the file position). Returns the bytes read.
uint64_t archive_read_xor(void* buffer, uint64_t length, kit_file file, const archive_key& key,
                          uint64_t position);
// Reads at a file offset and descrambles from `position`. Returns the bytes read.
uint64_t archive_read_xor_at(void* buffer, uint64_t length, kit_file file, uint64_t file_offset,
                             const archive_key& key, uint64_t position);

// Gives back everything the state holds and zeroes it.
int archive_release(ArchiveState& state);
// Frees every cached archive whose use count is below 1; returns how many
// cached archives it looked at. It also forgets the folders known to have
// no archive.
int archive_close_unused();
// Forgets the folders where the search found no archive file, so that the
// next search looks there again; true when there were any.
bool archive_forget_absent_archives();

// The cached archive of a slot, or null.
ArchiveState* archive_cache_state(int cache_index);
// Takes one use away (never below 0).
void archive_drop_use(int cache_index);
int archive_use_count(int cache_index);  // -1 for an empty slot
int archive_cache_count();
