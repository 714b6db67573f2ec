// Writes asset archives, for tests and the packing tool: every version 0 to
// 6, stored or compressed files, any key, and damage on demand. It shares
// only the key constants and the code-page conversions with the game's
// reader.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pack {

struct pack_file {
  std::string path;           // inside the archive, "/" between folders, stored case (UTF-8)
  std::vector<uint8_t> data;
  int compress = -1;          // -1: as the options say, 0: stored, 1: compressed
  uint64_t creation_time = 0; // FILETIME
  uint64_t write_time = 0;
};

enum class key_mode {
  built_in,       // the build's key string
  text,           // options.key_text
  none,           // the no-key schedule
  second_chance,  // twelve copies of the second fill byte
  plain,          // no scrambling at all
};

enum class damage {
  none,
  bad_magic,            // "DY" under every key
  version_too_new,      // version 7
  table_outside_file,   // a table block that runs past the end of the file
  file_table_outside,   // file table offset past the table block
  dir_table_outside,    // directory table offset past the table block
  name_outside,         // an entry's name offset past the table block
  entry_count_too_big,  // the root claims more entries than the block holds
  data_outside_file,    // a file's data past the end of the archive
  directory_cycle,      // a folder whose entry leads back to the root
  corrupt_block,        // a compressed block with a match from before its start
  truncated,            // the archive cut in half
};

struct archive_options {
  int version = 6;
  bool compress = true;        // compress files where it pays (versions 2 to 6)
  bool force_compress = false; // compress even when it does not pay
  key_mode key = key_mode::built_in;
  std::string key_text;
  uint64_t code_page = 932;    // written in versions 4 to 6; names are encoded in it
  damage fault = damage::none;
  int escape = -1;             // the LZ escape byte, -1 to choose
};

// The 12 key bytes the options scramble with (all zero for plain).
std::array<uint8_t, 12> writer_key(const archive_options& options);
void writer_scramble(uint8_t* bytes, size_t length, uint64_t position,
                     const std::array<uint8_t, 12>& key);

std::vector<uint8_t> write_archive(const std::vector<pack_file>& files, const archive_options& options);
bool write_archive_file(const std::string& archive_path, const std::vector<pack_file>& files,
                        const archive_options& options);

// Every file below a folder, with paths relative to it, sorted.
std::vector<pack_file> collect_folder(const std::string& folder);

}  // namespace pack
