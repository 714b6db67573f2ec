// One open archive: its header, descrambled tables, key and where its bytes
// come from (its file on demand, or an image in memory).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "archive/file_access.h"
#include "archive/format.h"
#include "archive/name_index.h"
#include "platform/files.h"

struct ArchiveState {
  int old_format = 0;        // 1 for versions 0 to 5, 0 for version 6
  ArchiveHeader header{};
  int code_page = 0;         // of the names
  kit_file file = 0;         // on-demand mode: the archive file, open while cached
  // On-demand mode: the file mapped at its first compressed read, so a
  // block is decoded where it lies, without being read into a buffer.
  plain_mapping mapped{};
  bool map_tried = false;
  uint8_t* caller_image = nullptr;       // a caller's image (memory modes)
  std::vector<uint8_t> image_own;        // a whole-file load, or the copy of a caller's image
  std::vector<uint8_t> table_block_own;  // the table block, when not inside the image
  bool table_in_image = false;
  uint64_t current_dir = 0;  // directory offset where lookups start; the root after opening
  std::u16string path;       // the archive file's path as opened
  archive_key key{};
  bool in_memory = false;
  bool image_from_caller = false;
  uint64_t image_size = 0;
  bool image_copied = false;
  bool image_scrambled = false;
  bool whole_load_pending = false;
  kit_file whole_load_file = 0;
  uint64_t archive_size = 0;  // bytes of the archive file or image, for bounds
  // The directories' names by key, built as they are searched.
  std::shared_ptr<ArchiveNameIndex> name_index = std::make_shared<ArchiveNameIndex>();

  uint8_t* image() { return image_own.empty() ? caller_image : image_own.data(); }
  const uint8_t* image() const { return image_own.empty() ? caller_image : image_own.data(); }
  bool has_source() const { return file != 0 || image() != nullptr; }

  uint8_t* table_block() {
    return table_in_image ? image() + header.table_block_start : table_block_own.data();
  }
  const uint8_t* table_block() const {
    return table_in_image ? image() + header.table_block_start : table_block_own.data();
  }
  ArchiveTables tables() const;
  size_t entry_size() const { return archive_entry_size(header.version); }
};

// The bytes of a file's stored data begin here in the archive.
inline uint64_t archive_data_offset(const ArchiveState& state, const ArchiveFileEntry& entry) {
  return state.header.data_start + entry.data_offset;
}

// The scrambling position of a file's stored byte at `offset` within its
// stored bytes: the file offset in versions 0 to 4, size + offset in 5 and 6.
inline uint64_t archive_data_xor_position(const ArchiveState& state, const ArchiveFileEntry& entry,
                                          uint64_t offset) {
  return state.header.version >= 5 ? entry.size + offset
                                   : archive_data_offset(state, entry) + offset;
}
