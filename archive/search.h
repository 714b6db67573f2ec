// Directory searches: inside an archive when one serves the pattern's
// folder, else the operating system's search.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "archive/file_access.h"
#include "archive/state.h"

// One search inside an archive.
struct ArchiveDirSearch {
  ArchiveState* archive = nullptr;
  std::string pattern;     // in the archive's code page, a to z upper-cased
  uint64_t directory = 0;  // directory offset searched
  uint64_t index = 0;      // the next candidate: entries, then ".", then ".."
};

struct ArchiveFindHandle {
  bool in_archive = false;
  int archive_index = -1;
  std::unique_ptr<ArchiveDirSearch> dir_search;  // when in_archive
  kit_search plain_search = -1;
};

kit_search archive_find_first(const char16_t* pattern, KitFileInfo* info);
int archive_find_next(kit_search search, KitFileInfo* info);
int archive_find_close(kit_search search);

// A search of the state's directories with its first match; null when
// nothing matches.
std::unique_ptr<ArchiveDirSearch> archive_dir_find_first(ArchiveState& state,
                                                         std::string_view inner_pattern,
                                                         KitFileInfo* info);
int archive_dir_find_next(ArchiveDirSearch& search, KitFileInfo* info);

// 0 when the name matches the pattern, -1 when not (both in the archive's code page).
int wildcard_match(const ArchiveState& state, std::string_view name, std::string_view pattern);
