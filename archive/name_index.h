// The entries of each directory of an archive by the key names of their
// name records, so that finding a name costs one hash lookup instead of a
// walk through the directory. A directory is indexed the first time it is
// searched; the tables never change while an archive is open.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "archive/format.h"

class ArchiveNameIndex {
 public:
  // The first entry of the directory with the given directory bit whose
  // name record has this key sum and key name (key_units * 4 bytes), as a
  // walk from the directory's first entry would find it.
  std::optional<ArchiveFileEntry> find(const ArchiveTables& tables, uint64_t dir_offset,
                                       uint16_t key_sum, std::string_view key_name,
                                       bool directory);

 private:
  struct folder {
    std::unordered_map<std::string, ArchiveFileEntry> files;
    std::unordered_map<std::string, ArchiveFileEntry> directories;
  };

  static folder index_of(const ArchiveTables& tables, uint64_t dir_offset);

  std::mutex lock_;
  std::unordered_map<uint64_t, folder> folders_;
};
