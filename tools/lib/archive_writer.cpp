/*
 * Builds an archive image in memory from a list of files. Paths are split into a case-insensitive
 * folder tree, and `layout` turns that tree into four separate buffers: name records, fixed-size
 * entries, folder records and file data, with each folder's children as one contiguous run of
 * entries. `write_archive` joins names, entries and folder records into one table block and writes
 * a header whose field widths depend on the version. It can apply the chosen damage, XOR-scrambles
 * the header, each data run and the table with a 12-byte key, and emits header, data and table in
 * that order. `write_archive_file` and `collect_folder` wrap it for use on disk.
 */
#include "tools/lib/archive_writer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "archive/archive_key.h"
#include "archive/code_page.h"
#include "archive/format.h"
#include "tools/lib/lz_encoder.h"

namespace pack {
namespace {

// Added after seconds are scaled to 100-nanosecond ticks in collect_folder, giving the FILETIME
// values that pack_file holds.
constexpr uint64_t filetime_unix_offset = 116444736000000000ULL;

// Writes value little-endian into out[at, at + bytes), growing out with zeros first; 0x1234 over 2
// bytes gives 34 12, and bits above the chosen width are dropped.
void put(std::vector<uint8_t>& out, size_t at, uint64_t value, int bytes) {
  if (out.size() < at + bytes) out.resize(at + bytes, 0);
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void append(std::vector<uint8_t>& out, uint64_t value, int bytes) { put(out, out.size(), value, bytes); }

// The code page the names are written in, as the reader takes it from the
// header: none before version 4, the low half in a 32-bit field, and 932 for
// one it does not know.
int names_code_page(int version, uint64_t code_page) {
  ArchiveHeader header;
  header.version = static_cast<uint16_t>(version);
  // Below version 6 the header field is 4 bytes wide, so only the low 32 bits can reach a reader;
  // trimming here keeps the writer's choice of page equal to the reader's.
  header.code_page = version >= 6 ? code_page : code_page & 0xFFFFFFFFu;
  return archive_names_code_page(header);
}

// A name the code page cannot hold is kept as its UTF-8 bytes.
std::string encode(const std::string& utf8, int code_page) {
  std::u16string text;
  std::string out;
  // Goes through UTF-16; if either conversion fails, the UTF-8 bytes are stored unchanged.
  if (code_page_to_utf16(utf8, code_page_utf8, text) && utf16_to_code_page(text, code_page, out)) {
    return out;
  }
  return utf8;
}

// Only a to z are folded; bytes of multi-byte UTF-8 sequences are above 0x7F and pass untouched,
// so names differing in non-ASCII case stay distinct.
std::string upper_ascii(std::string text) {
  for (char& ch : text) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return text;
}

// Steps run in a fixed order: complement, nibble swap, left rotation by rotate_left mod 8, then
// XOR. With only a swap, 0x12 becomes 0x21; a rotation of 1 turns 0x81 into 0x03.
uint8_t transform(uint8_t value, const archive_key_transform& step) {
  if (step.complement) value = static_cast<uint8_t>(~value);
  if (step.swap_nibbles) value = static_cast<uint8_t>(value >> 4 | value << 4);
  if (step.rotate_left % 8 != 0) {
    value = static_cast<uint8_t>(value << (step.rotate_left % 8) | value >> (8 - step.rotate_left % 8));
  }
  return static_cast<uint8_t>(value ^ step.xor_with);
}

// The tree being packed.
struct node {
  std::string name;
  bool directory = false;
  const pack_file* file = nullptr;
  // Upper-case keys make map order the entry order and put names differing only in ASCII case into
  // one node.
  std::map<std::string, std::unique_ptr<node>> children;  // by upper-case name
};

// Sizes follow the version: version 3 gives width 4, 44-byte entries and 16-byte folder records
// (four 4-byte fields); version 6 gives 8, 64 and 32.
struct layout {
  layout(const archive_options& chosen, int chosen_version)
      : options(chosen),
        version(chosen_version),
        width(chosen_version >= 6 ? 8 : 4),
        entry_size(chosen_version <= 1 ? 40 : chosen_version <= 5 ? 44 : 64),
        dir_size(chosen_version >= 6 ? 32 : 16) {}

  const archive_options& options;
  int version;
  size_t width;        // 4 or 8
  size_t entry_size;
  size_t dir_size;
  // Offsets into names, entries and dirs are local to each buffer; the header later says where
  // entries and dirs begin once the buffers are joined behind names.
  std::vector<uint8_t> names;
  std::vector<uint8_t> entries;
  std::vector<uint8_t> dirs;
  std::vector<uint8_t> data;
  struct data_run {
    uint64_t offset;
    uint64_t length;
    uint64_t size;
  };
  // One run per file, in data order: its offset and stored length in data, and its unpacked size,
  // used when scrambling and for corrupt_block.
  std::vector<data_run> runs;
  // All ones means none seen yet; these three remember the first file entry, the first subfolder
  // entry and the first compressed run, for the damage cases.
  uint64_t first_file_entry = ~uint64_t{0};
  uint64_t first_subdir_entry = ~uint64_t{0};
  uint64_t first_compressed_run = ~uint64_t{0};

  // Each record starts on a 4-byte boundary. It holds a 2-byte count of 4-byte key words, a 2-byte
  // sum of the key's bytes, the upper-cased key zero-padded, then the stored-case name and a
  // terminator of code_page_unit zero bytes. Returns the record's offset in names.
  uint64_t add_name(const std::string& utf8) {
    while (names.size() % 4 != 0) names.push_back(0);
    const uint64_t at = names.size();
    const int code_page = names_code_page(version, options.code_page);
    const std::string key = encode(upper_ascii(utf8), code_page);
    const std::string stored = encode(utf8, code_page);
    // A 5-byte key pads to 8 and an 8-byte key to 12, so at least one zero always follows the key.
    const size_t padded = (key.size() / 4 + 1) * 4;
    uint32_t sum = 0;
    for (unsigned char ch : key) sum += ch;
    append(names, padded / 4, 2);
    // The byte sum is cut to its low 16 bits.
    append(names, sum & 0xFFFF, 2);
    names.insert(names.end(), key.begin(), key.end());
    names.resize(at + 4 + padded, 0);
    names.insert(names.end(), stored.begin(), stored.end());
    names.resize(names.size() + code_page_unit(code_page), 0);
    return at;
  }

  // Returns the bytes to store and sets compressed. Versions 0 and 1 always store raw, and a
  // file's compress of 0 or 1 overrides options.compress.
  std::vector<uint8_t> stored_bytes(const pack_file& file, bool& compressed) {
    compressed = false;
    if (version < 2) return file.data;
    const bool want = file.compress >= 0 ? file.compress == 1 : options.compress;
    if (!want) return file.data;
    lz_options lz;
    lz.escape = options.escape;
    std::vector<uint8_t> block = lz_encode(file.data, lz);
    // The packed block is kept only when it is smaller, unless forced by the options or by
    // file.compress 1. With defaults, 100 bytes that pack to 120 are stored as the 100 raw bytes.
    if (!options.force_compress && file.compress != 1 && block.size() >= file.data.size()) {
      return file.data;
    }
    compressed = true;
    return block;
  }

  // Fills the entry at offset at, growing entries if needed; folders pass a null file and get zero
  // times.
  void write_entry(uint64_t at, uint64_t name, uint64_t attributes, const pack_file* file,
                   uint64_t data_offset, uint64_t size, uint64_t compressed_size) {
    if (entries.size() < at + entry_size) entries.resize(at + entry_size, 0);
    const uint64_t created = file ? file->creation_time : 0;
    const uint64_t written = file ? file->write_time : 0;
    // Version 6 uses eight 8-byte fields (64 bytes); the write time fills both the second and
    // third time slots.
    if (version >= 6) {
      put(entries, at, name, 8);
      put(entries, at + 8, attributes, 8);
      put(entries, at + 16, created, 8);
      put(entries, at + 24, written, 8);
      put(entries, at + 32, written, 8);
      put(entries, at + 40, data_offset, 8);
      put(entries, at + 48, size, 8);
      put(entries, at + 56, compressed_size, 8);
      return;
    }
    // Older versions put 4-byte name, attributes, offset and size around three 8-byte times (40
    // bytes); versions 2 to 5 add a compressed size at 40, for 44.
    put(entries, at, name, 4);
    put(entries, at + 4, attributes, 4);
    put(entries, at + 8, created, 8);
    put(entries, at + 16, written, 8);
    put(entries, at + 24, written, 8);
    put(entries, at + 32, data_offset, 4);
    put(entries, at + 36, size, 4);
    if (version >= 2) put(entries, at + 40, compressed_size, 4);
  }

  // Lays out a directory's entries, then its subdirectories (breadth first).
  void add_directory(const node& dir, uint64_t dir_offset, uint64_t parent_offset, uint64_t own_entry) {
    const uint64_t first = entries.size();
    const uint64_t count = dir.children.size();
    put(dirs, dir_offset, own_entry, static_cast<int>(width));
    put(dirs, dir_offset + width, parent_offset, static_cast<int>(width));
    put(dirs, dir_offset + 2 * width, count, static_cast<int>(width));
    put(dirs, dir_offset + 3 * width, first, static_cast<int>(width));
    // Reserving the whole run before the loop makes recursion append grandchildren after it rather
    // than inside it.
    entries.resize(first + count * entry_size, 0);
    std::vector<std::pair<const node*, uint64_t>> subdirs;
    uint64_t at = first;
    // Written as the compressed size of folders and stored files, all ones at the field's width.
    const uint64_t stored_marker = version >= 6 ? ~uint64_t{0} : 0xFFFFFFFFu;
    for (const auto& [key, child] : dir.children) {
      const uint64_t name = add_name(child->name);
      if (child->directory) {
        const uint64_t child_dir = dirs.size();
        dirs.resize(child_dir + dir_size, 0);
        // Folders get attributes 0x10, and their data-offset field holds the new folder record's
        // offset in dirs.
        write_entry(at, name, 0x10, nullptr, child_dir, 0, stored_marker);
        if (first_subdir_entry == ~uint64_t{0}) first_subdir_entry = at;
        subdirs.emplace_back(child.get(), child_dir);
      } else {
        bool compressed = false;
        const std::vector<uint8_t> bytes = stored_bytes(*child->file, compressed);
        // File offsets are relative to the start of the data block.
        const uint64_t offset = data.size();
        data.insert(data.end(), bytes.begin(), bytes.end());
        if (compressed && first_compressed_run == ~uint64_t{0}) first_compressed_run = runs.size();
        runs.push_back({offset, bytes.size(), child->file->data.size()});
        // Files get attributes 0x20; the size field is always the unpacked length.
        write_entry(at, name, 0x20, child->file, offset, child->file->data.size(),
                    compressed ? bytes.size() : stored_marker);
        if (first_file_entry == ~uint64_t{0}) first_file_entry = at;
      }
      at += entry_size;
    }
    for (size_t i = 0; i < subdirs.size(); ++i) {
      add_directory(*subdirs[i].first, subdirs[i].second, dir_offset, first + i * entry_size);
    }
  }
};

}  // namespace

std::array<uint8_t, 12> writer_key(const archive_options& options) {
  std::array<uint8_t, 12> key{};
  switch (options.key) {
    case key_mode::plain:
      // An all-zero key leaves bytes unchanged in writer_scramble.
      return key;
    case key_mode::second_chance:
      key.fill(archive_second_chance_fill);
      return key;
    default:
      break;
  }
  std::string text;
  if (options.key == key_mode::built_in) text = archive_key_string;
  if (options.key == key_mode::text) text = options.key_text;
  // Texts longer than 12 bytes are cut, and shorter ones repeat: "abc" feeds a, b, c, a, b, c and
  // so on into each position's transform. Empty text, from key none or an empty key_text, uses
  // archive_no_key_fill at every position.
  if (text.size() > 12) text.resize(12);
  for (size_t i = 0; i < 12; ++i) {
    const uint8_t raw = text.empty() ? archive_no_key_fill : static_cast<uint8_t>(text[i % text.size()]);
    key[i] = transform(raw, archive_key_transforms[i]);
  }
  return key;
}

void writer_scramble(uint8_t* bytes, size_t length, uint64_t position,
                     const std::array<uint8_t, 12>& key) {
  // Each byte is XORed with the key byte at (position + i) mod 12, so a second call with the same
  // position restores the bytes. Position 10 starts with key[10], key[11], key[0].
  for (size_t i = 0; i < length; ++i) bytes[i] ^= key[(position + i) % 12];
}

std::vector<uint8_t> write_archive(const std::vector<pack_file>& files, const archive_options& options) {
  // Out-of-range versions are clamped: 9 writes version 6 and -1 writes version 0.
  const int version = std::clamp(options.version, 0, 6);
  layout out(options, version);

  node root;
  root.directory = true;
  // Each path is split at '/'. "Data/map.bin" makes folder node DATA holding map.bin; a later path
  // whose part has the same key reuses the node and keeps the first spelling. A repeated full path
  // points the node at the later file.
  for (const auto& file : files) {
    node* at = &root;
    size_t start = 0;
    while (true) {
      const size_t cut = file.path.find('/', start);
      const std::string part = file.path.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
      auto& child = at->children[upper_ascii(part)];
      if (!child) {
        child = std::make_unique<node>();
        child->name = part;
      }
      if (cut == std::string::npos) {
        child->file = &file;
        break;
      }
      child->directory = true;
      at = child.get();
      start = cut + 1;
    }
  }
  // The root's record takes dirs offset 0 before add_directory appends any child records.
  out.dirs.resize(out.dir_size, 0);
  const uint64_t no_parent = version >= 6 ? ~uint64_t{0} : 0xFFFFFFFFu;
  out.add_directory(root, 0, no_parent, 0);
  while (out.names.size() % 4 != 0) out.names.push_back(0);

  // The header holds 2-byte magic, 2-byte version and 4-byte table size, then the offsets. Up to
  // version 3 that is four 4-byte offsets, 24 bytes; versions 4 and 5 add a 4-byte code page, 28;
  // version 6 has five 8-byte fields, 48.
  const size_t header_size = version <= 3 ? 24 : version <= 5 ? 28 : 48;
  const uint64_t data_start = header_size;
  const uint64_t table_start = data_start + out.data.size();
  // The file and folder table offsets are relative to the table block, where names come first.
  const uint64_t file_table = out.names.size();
  const uint64_t dir_table = file_table + out.entries.size();

  // Damage to the tables before they are joined.
  switch (options.fault) {
    case damage::name_outside:
      // Overwrites the low 4 bytes of the first file entry's name offset.
      if (out.first_file_entry != ~uint64_t{0}) put(out.entries, out.first_file_entry, 0x7FFFFFF0, 4);
      break;
    case damage::entry_count_too_big:
      // Changes the root record's count field, found at 2 * width.
      put(out.dirs, 2 * out.width, 0x7FFFFFFF, static_cast<int>(out.width));
      break;
    case damage::data_outside_file:
      if (out.first_file_entry != ~uint64_t{0}) {
        // The data-offset field sits at 40 in version 6 and at 32 before it.
        put(out.entries, out.first_file_entry + (version >= 6 ? 40 : 32), 0x7FFFFFF0,
            static_cast<int>(out.width));
      }
      break;
    case damage::directory_cycle:
      if (out.first_subdir_entry != ~uint64_t{0}) {
        // Points the first subfolder at folder record 0, the root's.
        put(out.entries, out.first_subdir_entry + (version >= 6 ? 40 : 32), 0, static_cast<int>(out.width));
      } else if (!out.entries.empty()) {
        put(out.entries, version >= 6 ? 8 : 4, 0x10, static_cast<int>(out.width));
        put(out.entries, version >= 6 ? 40 : 32, 0, static_cast<int>(out.width));
      }
      break;
    case damage::corrupt_block:
      if (out.first_compressed_run != ~uint64_t{0}) {
        const auto& run = out.runs[out.first_compressed_run];
        // At least 14 bytes are needed so the five bytes written at 9 to 13 stay inside the run;
        // the escape byte is read from offset 8.
        if (run.length >= 14) {
          const uint8_t escape = out.data[run.offset + 8];
          const uint8_t code = 2;  // three-byte distance field
          // The code steps past the escape when it is at or above it: with escape 1 it becomes 3,
          // with escape 5 it stays 2.
          const uint8_t bytes[5] = {escape, static_cast<uint8_t>(code >= escape ? code + 1 : code),
                                    0xFF, 0xFF, 0xFF};
          std::memcpy(out.data.data() + run.offset + 9, bytes, sizeof bytes);
        }
      }
      break;
    default:
      break;
  }

  // The order names, entries, dirs is the one file_table and dir_table were computed for.
  std::vector<uint8_t> table;
  table.insert(table.end(), out.names.begin(), out.names.end());
  table.insert(table.end(), out.entries.begin(), out.entries.end());
  table.insert(table.end(), out.dirs.begin(), out.dirs.end());

  std::vector<uint8_t> archive;
  append(archive, 0x5844, 2);
  append(archive, version, 2);
  append(archive, table.size(), 4);
  if (version >= 6) {
    append(archive, data_start, 8);
    append(archive, table_start, 8);
    append(archive, file_table, 8);
    append(archive, dir_table, 8);
    append(archive, options.code_page, 8);
  } else {
    append(archive, data_start, 4);
    append(archive, table_start, 4);
    append(archive, file_table, 4);
    append(archive, dir_table, 4);
    if (version >= 4) append(archive, options.code_page, 4);
  }

  // Header damage is applied before scrambling, so it lies under whatever key is chosen.
  switch (options.fault) {
    case damage::bad_magic: put(archive, 1, 'Y', 1); break;
    case damage::version_too_new: put(archive, 2, 7, 2); break;
    // The table-size field is grown by 4096, past the end of the file.
    case damage::table_outside_file: put(archive, 4, table.size() + 4096, 4); break;
    case damage::file_table_outside:
      put(archive, version >= 6 ? 24 : 16, table.size() + 64, static_cast<int>(out.width));
      break;
    case damage::dir_table_outside:
      put(archive, version >= 6 ? 32 : 20, table.size() + 64, static_cast<int>(out.width));
      break;
    default: break;
  }

  const auto key = writer_key(options);
  const bool newer = version >= 5;
  // The header is scrambled from position 0.
  writer_scramble(archive.data(), archive.size(), 0, key);
  for (const auto& run : out.runs) {
    // From version 5 each run is keyed by its unpacked size; older versions use its absolute file
    // offset, so a run at data offset 10 in a version-3 archive starts at 24 + 10 = 34.
    const uint64_t position = newer ? run.size : data_start + run.offset;
    writer_scramble(out.data.data() + run.offset, run.length, position, key);
  }
  // The table starts at key position 0 from version 5, and at table_start before that.
  writer_scramble(table.data(), table.size(), newer ? 0 : table_start, key);
  archive.insert(archive.end(), out.data.begin(), out.data.end());
  archive.insert(archive.end(), table.begin(), table.end());
  // The cut happens after scrambling, so the first half holds exactly the bytes that would have
  // been written.
  if (options.fault == damage::truncated) archive.resize(archive.size() / 2);
  return archive;
}

bool write_archive_file(const std::string& archive_path, const std::vector<pack_file>& files,
                        const archive_options& options) {
  const std::vector<uint8_t> bytes = write_archive(files, options);
  // Replaces any existing file; the result is the stream state after the write.
  std::ofstream out(archive_path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::vector<pack_file> collect_folder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<pack_file> files;
  std::error_code error;
  // Iteration stops at the first error and returns, sorted, what was gathered so far.
  for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    if (!it->is_regular_file()) continue;
    pack_file file;
    // generic_string gives the '/' separators pack_file paths use.
    file.path = fs::relative(it->path(), folder).generic_string();
    std::ifstream in(it->path(), std::ios::binary);
    file.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    struct stat info {};
    if (::stat(it->path().c_str(), &info) == 0) {
      // An mtime of 1 second gives 10,000,000 ticks plus the offset; a file whose stat fails keeps
      // times of 0.
      file.write_time = static_cast<uint64_t>(info.st_mtime) * 10000000ULL + filetime_unix_offset;
      file.creation_time = file.write_time;
    }
    files.push_back(std::move(file));
  }
  // Sorting by path bytes makes the result independent of directory listing order.
  std::sort(files.begin(), files.end(), [](const pack_file& a, const pack_file& b) { return a.path < b.path; });
  return files;
}

}  // namespace pack
