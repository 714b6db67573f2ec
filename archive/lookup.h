// Finding a path inside an archive: a search key per path element, a walk
// through the directories from the archive's current directory, and the
// file's entry. Paths here are in the archive's code page.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "archive/state.h"

inline constexpr size_t archive_key_name_bytes = 1024;

struct ArchiveSearchKey {
  std::array<uint8_t, archive_key_name_bytes> key_name{};
  uint16_t key_sum = 0;
  uint16_t key_units = 0;
  bool fits = true;  // false for an element longer than 1020 bytes: it matches nothing
};

// The key of the text's first element (up to "\", "/" or the end); length
// gets the element's bytes without the separator.
int archive_make_search_key(const ArchiveState& state, ArchiveSearchKey& key,
                            std::string_view text, size_t* length);
bool archive_key_matches(const ArchiveSearchKey& key, const ArchiveNameView& name);

// Into the subdirectory of current_dir named by the key; 0 or -1.
int archive_enter_subdir(ArchiveState& state, const ArchiveSearchKey& key);
// Moves current_dir along the path; on failure it stays where the walk
// stopped, or where it began with restore 1. key_out gets the key of the
// last element handled.
int archive_change_dir(ArchiveState& state, std::string_view path, int restore,
                       ArchiveSearchKey* key_out);

// The entry of the file at the inner path, or none. current_dir is as before.
std::optional<ArchiveFileEntry> archive_find_entry_old(ArchiveState& state, std::string_view inner_path);
std::optional<ArchiveFileEntry> archive_find_entry_v6(ArchiveState& state, std::string_view inner_path);
// The variant that fits the archive's version.
std::optional<ArchiveFileEntry> archive_find_entry(ArchiveState& state, std::string_view inner_path);

// Splits at the last "\", "/" or ":". Both parts are cut to their sizes in
// bytes (with room for a terminator).
int archive_split_path(const ArchiveState& state, std::string_view path, std::string& name,
                       size_t name_size, std::string& directory, size_t directory_size);

// Where a named file's data lies in the archive; the name is in code_page.
int archive_entry_location(ArchiveState& state, int code_page, std::string_view name,
                           uint32_t* offset, uint32_t* size);

// An ASCII text in the archive's code page.
std::string archive_encode_ascii(const ArchiveState& state, std::string_view ascii);
// Upper-cases the a to z characters of a code-page text.
void archive_upper_case(const ArchiveState& state, std::string& text);
