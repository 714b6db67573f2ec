// The plain set of the file-access table: loose files on disk, with UTF-16
// paths, over platform/files.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "archive/file_access.h"

// Opens a file; mode is passed through (the platform opens with 0). Reads are
// synchronous, so the async flag only records the caller's wish.
kit_file plain_file_open(const char16_t* path, int mode, int one, int async);
// As plain_file_open; tells whether it failed for lack of file descriptors.
kit_file plain_file_open_status(const char16_t* path, bool* out_of_descriptors);
int plain_file_close(kit_file file);
int64_t plain_file_tell(kit_file file);
// Whence 0 start, 1 current, 2 end; the position is clamped to 0..size.
int plain_file_seek(kit_file file, int64_t offset, int whence);
// Whole items read, clamped at the end of the file; -1 for a bad handle.
int64_t plain_file_read(void* buffer, uint64_t item_size, uint64_t item_count, kit_file file);
// Bytes read at an offset, without moving the file position.
uint64_t plain_file_read_at(void* buffer, uint64_t bytes, uint64_t offset, kit_file file);
int plain_file_eof(kit_file file);   // -1 at the end, else 0
int plain_file_idle(kit_file file);  // 1: no read pending (reads are synchronous)
int64_t plain_file_size(kit_file file);

int plain_set_current_dir(const char16_t* path);
int plain_get_current_dir(char16_t* buffer);
int plain_get_current_dir_sized(char16_t* buffer, size_t bytes);

kit_search plain_find_first(const char16_t* pattern, KitFileInfo* info);
int plain_find_next(kit_search search, KitFileInfo* info);
int plain_find_close(kit_search search);

// FILETIME (100-ns intervals since 1601-01-01 UTC) to local year, month,
// day, hour, minute, second.
void filetime_to_local_date(uint64_t filetime, std::array<int, 6>& date);

// The process current directory, "/" separated.
std::u16string get_current_directory();
int set_current_directory(const char16_t* path);  // 0, or -1

// Bounded UTF-16 copy into a caller's buffer of `units` units, terminated.
void copy_utf16(char16_t* buffer, size_t units, const std::u16string& text);
// Length of a zero-terminated UTF-16 text.
size_t utf16_length(const char16_t* text);
