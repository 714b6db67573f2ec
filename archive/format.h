// The byte layout of an asset archive: header, table block (names, file
// entries, directory records) and the key-derived byte scrambling. Every
// read from the tables is bounds-checked; a value that does not fit reads
// as absent.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr uint16_t archive_magic = 0x5844;  // "DX"
inline constexpr int archive_newest_version = 6;
inline constexpr size_t archive_key_length = 12;
inline constexpr uint64_t archive_attribute_directory = 0x10;
inline constexpr uint64_t archive_no_parent_32 = 0xFFFFFFFFu;
inline constexpr uint64_t archive_no_parent_64 = ~uint64_t{0};

using archive_key = std::array<uint8_t, archive_key_length>;

// Builds K from the key string (null: no key). Only the first 12 bytes count;
// an empty string is taken as no key.
void archive_key_schedule(const char* key_string, archive_key& key);
// Twelve copies of the second-chance fill byte.
archive_key archive_second_chance_key();
// XORs byte i with key[(position + i) mod 12]; twice restores the buffer.
void archive_xor(void* buffer, uint64_t length, uint64_t position, const archive_key& key);

struct ArchiveHeader {
  uint16_t magic = 0;
  uint16_t version = 0;
  uint32_t table_block_size = 0;
  uint64_t data_start = 0;
  uint64_t table_block_start = 0;
  uint64_t file_table_offset = 0;
  uint64_t dir_table_offset = 0;
  uint64_t code_page = 0;
};

// Bytes of the header of a version: 24 (0-3), 28 (4, 5), 48 (6); 0 above 6.
size_t archive_header_size(int version);
// Magic and version from the first 4 descrambled bytes.
void archive_decode_magic(const uint8_t* bytes, ArchiveHeader& header);
// The rest of the header from the descrambled bytes that follow the first 4
// (archive_header_size(version) - 4 of them). Versions 0-3 get code page 932.
void archive_decode_header_rest(const uint8_t* bytes, ArchiveHeader& header);
// The code page of the names: the header's when accepted, else 932.
int archive_names_code_page(const ArchiveHeader& header);
bool archive_code_page_accepted(uint64_t code_page);

struct ArchiveFileEntry {
  uint64_t name_offset = 0;
  uint64_t attributes = 0;
  uint64_t creation_time = 0;
  uint64_t access_time = 0;
  uint64_t write_time = 0;
  uint64_t data_offset = 0;
  uint64_t size = 0;
  uint64_t compressed_size = 0;  // all ones (of the version's width): stored
  bool compressed = false;       // derived from version and compressed_size
  bool is_directory() const { return (attributes & archive_attribute_directory) != 0; }
  uint64_t stored_size() const { return compressed ? compressed_size : size; }
};

struct ArchiveDirRecord {
  uint64_t entry_offset = 0;
  uint64_t parent_offset = 0;  // all ones in the root
  uint64_t entry_count = 0;
  uint64_t first_entry_offset = 0;
};

size_t archive_entry_size(int version);       // 40, 44 or 64
size_t archive_dir_record_size(int version);  // 16 or 32

// A name record as it lies in the table block.
struct ArchiveNameView {
  uint16_t key_units = 0;
  uint16_t key_sum = 0;
  const uint8_t* key_name = nullptr;     // key_units * 4 bytes
  const uint8_t* stored_name = nullptr;  // terminated within the block
  size_t stored_name_bytes = 0;          // without the terminator
};

// A view of a descrambled table block, every read checked against its size.
struct ArchiveTables {
  const uint8_t* block = nullptr;
  uint64_t block_size = 0;
  uint64_t file_table = 0;  // block offset of the file table
  uint64_t dir_table = 0;   // block offset of the directory table
  int version = 0;
  int name_unit = 1;        // terminator width of the stored names

  bool dir_record(uint64_t dir_offset, ArchiveDirRecord& record) const;
  bool file_entry(uint64_t file_offset, ArchiveFileEntry& entry) const;
  // The entry `index` of a directory, index below its entry_count.
  bool dir_entry(const ArchiveDirRecord& dir, uint64_t index, ArchiveFileEntry& entry) const;
  bool name(uint64_t name_offset, ArchiveNameView& view) const;
  bool is_root(const ArchiveDirRecord& dir) const;
};

// Checks the whole tree from the root: every record, entry and name inside
// the block, every directory reached once, entries owned by one directory,
// every file's stored bytes inside the archive and apart from the table
// block (descrambling an image in place must never change the tables it
// walks), and a compressed size that can decode to the file's size. A
// failing archive is not opened.
bool archive_tables_sound(const ArchiveTables& tables, uint64_t data_start, uint64_t archive_size,
                          uint64_t table_block_start);

// Checked arithmetic for offsets read from a file.
inline bool archive_add(uint64_t a, uint64_t b, uint64_t& sum) {
  return !__builtin_add_overflow(a, b, &sum);
}
