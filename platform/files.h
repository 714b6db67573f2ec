// Plain files, as the asset loaders and the archive layer use them.
// Game paths use "\" or "/" as separators; relative paths start at the
// current directory. A file is opened with the case it has on disk; when the
// exact name is absent, each component is matched without regard to case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

using plain_file = int64_t;  // 0 is never a valid file

// The native path for a game path, with case resolved where the exact
// component is absent. Returns the path as given when nothing matches.
std::string resolve_game_path(const char* game_path);

plain_file plain_open(const char* game_path);  // 0 on failure
// As plain_open; *out_of_descriptors tells whether it failed for lack of
// file descriptors (the caller may free some and try again).
plain_file plain_open_status(const char* game_path, bool* out_of_descriptors);
size_t plain_read(void* buffer, size_t bytes, plain_file file);  // bytes read
// Reads at an offset without moving the file position; safe from several
// threads on one file. Returns the bytes read.
size_t plain_read_at(void* buffer, size_t bytes, uint64_t offset, plain_file file);
int plain_seek(plain_file file, int64_t offset, int origin);  // SEEK_SET/CUR/END; 0 or -1
int64_t plain_tell(plain_file file);  // -1 on failure
int plain_eof(plain_file file);       // 1 at end or on failure
int64_t plain_size(plain_file file);  // -1 on failure
int plain_close(plain_file file);     // 0 or -1

// A read-only mapping of a whole file; bytes is null when none was made.
// Reading past the file's end faults, so a reader checks that the file is
// still as long as what it reads (plain_size) before it reads.
struct plain_mapping {
  const uint8_t* bytes = nullptr;
  uint64_t size = 0;
};
plain_mapping plain_map(plain_file file);
void plain_unmap(plain_mapping& mapping);  // leaves it empty
bool plain_exists(const char* game_path);
bool plain_folder_exists(const char* game_path);  // a folder, or a link to one
std::string current_directory();  // absolute, with "/" separators

// How a file the game reads by its own name (settings, keys, save) stood.
enum class file_found {
  opened,
  missing,      // no such name
  not_regular,  // a folder, FIFO, device or socket: never read
  unreadable,   // there, but it cannot be opened
};

// Opens a regular file for reading ("rb") without ever blocking, so a FIFO
// of that name is reported instead of waited on. nullptr unless opened.
std::FILE* open_regular_file(const char* path, file_found* found = nullptr);

enum class rename_result { done, name_taken, failed };
// Renames from to to, never replacing a file already named to.
rename_result rename_without_replacing(const char* from, const char* to);

// Why a file was not written: the name the error concerns (the file itself,
// or the temporary file beside it) and the error.
struct write_failure {
  std::string name;
  std::error_code error;
};

// Replaces the file at path by bytes, written through temporary_path in the
// same folder: whatever stands under that name (a file left by a killed run,
// a link) is removed first, the temporary file is made afresh and never
// through a link, flushed to disk, closed and renamed over path. The old file
// stays whole until then. Returns the failure, if any; none leaves a
// temporary file behind.
std::optional<write_failure> replace_file(const char* path, const char* temporary_path,
                                          std::span<const std::byte> bytes);

// The one line on the error output that says a file the player saved was not
// written, and why: "quillmere: could not save NAME: REASON". From a failure,
// the reason is the error's text, after the failing name when that is
// another file (the temporary one).
void report_unsaved(const char* name, std::string_view reason);
void report_unsaved(const char* name, const write_failure& failure);

// The one line on the error output that says a file the game could not read
// was moved aside, and what the game does instead:
// "quillmere: NAME could not be read; kept as KEPT, WHAT_NEXT".
void report_kept_aside(const char* name, const char* kept_name, std::string_view what_next);
