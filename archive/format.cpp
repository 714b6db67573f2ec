/*
 * Decodes the archive format: the key schedule and the position-based XOR that scrambles archive
 * bytes, the header with its version-dependent layout, and the table block of directory records,
 * file entries and names. Readers decode the magic and version first, then the rest of the header,
 * then read records from ArchiveTables over the table block. Each ArchiveTables lookup
 * bound-checks the fields it reads, while archive_tables_sound walks the whole directory tree to
 * check how entries, names and data ranges fit together. From version 6 every offset and size
 * field widens from four to eight bytes, which changes each record size.
 */
#include "archive/format.h"

#include <cstring>
#include <unordered_set>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "archive/archive_key.h"

namespace {

uint8_t transform_key_byte(uint8_t value, const archive_key_transform& step) {
  // The steps run in this order for each key position: complement, nibble swap, left rotation,
  // XOR; for example 0x12 with only a swap and a rotation of 1 becomes 0x21 and then 0x42.
  if (step.complement) value = static_cast<uint8_t>(~value);
  if (step.swap_nibbles) value = static_cast<uint8_t>((value << 4) | (value >> 4));
  unsigned turn = step.rotate_left & 7u;
  if (turn != 0) value = static_cast<uint8_t>((value << turn) | (value >> (8 - turn)));
  return static_cast<uint8_t>(value ^ step.xor_with);
}

uint64_t read_le(const uint8_t* bytes, unsigned width) {
  uint64_t value = 0;
  for (unsigned i = 0; i < width; ++i) value |= uint64_t{bytes[i]} << (8 * i);
  return value;
}

// Reads a field of width bytes at offset, false when it does not fit in size.
bool read_field(const uint8_t* base, uint64_t size, uint64_t offset, unsigned width,
                uint64_t& value) {
  if (offset > size || size - offset < width) return false;
  value = read_le(base + offset, width);
  return true;
}

unsigned field_width(int version) { return version >= 6 ? 8u : 4u; }

// The longest output one input byte of a block can stand for: an escape, a
// code and a length byte make a match of at most 8195 bytes.
constexpr uint64_t max_expansion = 2732;
constexpr uint64_t lz_header_size = 9;

}  // namespace

void archive_key_schedule(const char* key_string, archive_key& key) {
  // A longer string is cut to the key length and a shorter one repeats, so "ab" gives a, b, a, b
  // and so on before each byte is transformed; null or empty fills every position with
  // archive_no_key_fill.
  size_t length = key_string ? std::strlen(key_string) : 0;
  if (length > archive_key_length) length = archive_key_length;
  for (size_t i = 0; i < archive_key_length; ++i) {
    uint8_t raw = length == 0 ? archive_no_key_fill
                              : static_cast<uint8_t>(key_string[i % length]);
    key[i] = transform_key_byte(raw, archive_key_transforms[i]);
  }
}

archive_key archive_second_chance_key() {
  archive_key key{};
  key.fill(archive_second_chance_fill);
  return key;
}

void archive_xor(void* buffer, uint64_t length, uint64_t position, const archive_key& key) {
  auto* bytes = static_cast<uint8_t*>(buffer);
  // Byte p of the stream always meets key[p % 12] wherever the buffer starts, so a file can be
  // handled in pieces, and the same call both scrambles and descrambles.
  unsigned at = static_cast<unsigned>(position % archive_key_length);
  // Single bytes up to the next multiple of 12.
  while (length != 0 && at != 0) {
    *bytes++ ^= key[at];
    at = at + 1 == archive_key_length ? 0 : at + 1;
    --length;
  }
  // Whole runs of four keys (48 bytes) at a time.
  if (length >= 48) {
    // Forty-eight bytes is the smallest run that is a whole number of both 12-byte keys and
    // 16-byte vectors, so the same three vectors apply to every run.
    std::array<uint8_t, 48> wide{};
    for (size_t i = 0; i < wide.size(); ++i) wide[i] = key[i % archive_key_length];
#if defined(__SSE2__)
    const __m128i k0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wide.data()));
    const __m128i k1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wide.data() + 16));
    const __m128i k2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wide.data() + 32));
    while (length >= 48) {
      auto* v = reinterpret_cast<__m128i*>(bytes);
      _mm_storeu_si128(v, _mm_xor_si128(_mm_loadu_si128(v), k0));
      _mm_storeu_si128(v + 1, _mm_xor_si128(_mm_loadu_si128(v + 1), k1));
      _mm_storeu_si128(v + 2, _mm_xor_si128(_mm_loadu_si128(v + 2), k2));
      bytes += 48;
      length -= 48;
    }
#else
    std::array<uint64_t, 6> words{};
    std::memcpy(words.data(), wide.data(), wide.size());
    while (length >= 48) {
      for (size_t i = 0; i < words.size(); ++i) {
        uint64_t word;
        std::memcpy(&word, bytes + 8 * i, 8);
        word ^= words[i];
        std::memcpy(bytes + 8 * i, &word, 8);
      }
      bytes += 48;
      length -= 48;
    }
#endif
  }
  // Whole 12-byte runs as three 32-bit words.
  std::array<uint32_t, 3> words{};
  std::memcpy(words.data(), key.data(), archive_key_length);
  while (length >= archive_key_length) {
    for (size_t i = 0; i < words.size(); ++i) {
      uint32_t word;
      std::memcpy(&word, bytes + 4 * i, 4);
      word ^= words[i];
      std::memcpy(bytes + 4 * i, &word, 4);
    }
    bytes += archive_key_length;
    length -= archive_key_length;
  }
  // The alignment at the start makes this tail begin at key position 0. For example, position 30
  // and length 100 give 6 single bytes (key 6 to 11), one 48-byte run, three 12-byte runs and 10
  // tail bytes with key 0 to 9.
  for (uint64_t i = 0; i < length; ++i) bytes[i] ^= key[i];
}

size_t archive_header_size(int version) {
  // The sizes count the magic and version bytes, the table block size and the offset fields: 4 + 4
  // + 4×4 = 24 up to version 3, 4 + 4 + 5×4 = 28 for versions 4 and 5, and 4 + 4 + 5×8 = 48 from
  // version 6.
  if (version < 0 || version > archive_newest_version) return 0;
  if (version <= 3) return 24;
  if (version <= 5) return 28;
  return 48;
}

void archive_decode_magic(const uint8_t* bytes, ArchiveHeader& header) {
  header.magic = static_cast<uint16_t>(read_le(bytes, 2));
  header.version = static_cast<uint16_t>(read_le(bytes + 2, 2));
}

void archive_decode_header_rest(const uint8_t* bytes, ArchiveHeader& header) {
  // bytes points just past the magic and version, and the table block size stays four bytes in
  // every version.
  header.table_block_size = static_cast<uint32_t>(read_le(bytes, 4));
  if (header.version >= 6) {
    header.data_start = read_le(bytes + 4, 8);
    header.table_block_start = read_le(bytes + 12, 8);
    header.file_table_offset = read_le(bytes + 20, 8);
    header.dir_table_offset = read_le(bytes + 28, 8);
    header.code_page = read_le(bytes + 36, 8);
    return;
  }
  header.data_start = read_le(bytes + 4, 4);
  header.table_block_start = read_le(bytes + 8, 4);
  header.file_table_offset = read_le(bytes + 12, 4);
  header.dir_table_offset = read_le(bytes + 16, 4);
  // Before version 4 there is no code-page field, so names are taken as 932.
  header.code_page = header.version >= 4 ? read_le(bytes + 20, 4) : 932;
}

bool archive_code_page_accepted(uint64_t code_page) {
  switch (code_page) {
    case 932: case 936: case 949: case 950: case 1200: case 1201: case 1252:
    case 65001: case 32764: case 32766: case 32767:
      return true;
    default:
      return false;
  }
}

int archive_names_code_page(const ArchiveHeader& header) {
  if (header.version <= 3) return 932;
  // A header whose code page is not in the accepted list falls back to 932 instead of failing.
  return archive_code_page_accepted(header.code_page) ? static_cast<int>(header.code_page) : 932;
}

size_t archive_entry_size(int version) {
  // Version 1 entries lack the compressed-size field: seven fields make 40 bytes, the extra four
  // make 44, and version 6 widens all eight fields to 64.
  if (version <= 1) return 40;
  if (version <= 5) return 44;
  return 64;
}

size_t archive_dir_record_size(int version) { return version >= 6 ? 32 : 16; }

bool ArchiveTables::dir_record(uint64_t dir_offset, ArchiveDirRecord& record) const {
  uint64_t at = 0;
  // When archive_add fails, the record cannot be read and false is returned.
  if (!archive_add(dir_table, dir_offset, at)) return false;
  const unsigned width = field_width(version);
  // Four consecutive fields of 4 or 8 bytes, matching the 16 or 32 bytes of
  // archive_dir_record_size.
  return read_field(block, block_size, at, width, record.entry_offset) &&
         read_field(block, block_size, at + width, width, record.parent_offset) &&
         read_field(block, block_size, at + 2 * width, width, record.entry_count) &&
         read_field(block, block_size, at + 3 * width, width, record.first_entry_offset);
}

bool ArchiveTables::file_entry(uint64_t file_offset, ArchiveFileEntry& entry) const {
  uint64_t at = 0;
  if (!archive_add(file_table, file_offset, at)) return false;
  // The whole entry must lie inside the block, because its fields are then read without further
  // checks.
  if (at > block_size || block_size - at < archive_entry_size(version)) return false;
  const uint8_t* bytes = block + at;
  if (version >= 6) {
    entry.name_offset = read_le(bytes, 8);
    entry.attributes = read_le(bytes + 8, 8);
    entry.creation_time = read_le(bytes + 16, 8);
    entry.access_time = read_le(bytes + 24, 8);
    entry.write_time = read_le(bytes + 32, 8);
    entry.data_offset = read_le(bytes + 40, 8);
    entry.size = read_le(bytes + 48, 8);
    entry.compressed_size = read_le(bytes + 56, 8);
    // All ones in the compressed-size field marks an entry stored uncompressed.
    entry.compressed = entry.compressed_size != ~uint64_t{0};
    return true;
  }
  entry.name_offset = read_le(bytes, 4);
  entry.attributes = read_le(bytes + 4, 4);
  entry.creation_time = read_le(bytes + 8, 8);
  entry.access_time = read_le(bytes + 16, 8);
  entry.write_time = read_le(bytes + 24, 8);
  entry.data_offset = read_le(bytes + 32, 4);
  entry.size = read_le(bytes + 36, 4);
  if (version >= 2) {
    entry.compressed_size = read_le(bytes + 40, 4);
    entry.compressed = entry.compressed_size != 0xFFFFFFFFu;
  } else {
    entry.compressed_size = 0xFFFFFFFFu;
    entry.compressed = false;
  }
  return true;
}

bool ArchiveTables::dir_entry(const ArchiveDirRecord& dir, uint64_t index,
                              ArchiveFileEntry& entry) const {
  if (index >= dir.entry_count) return false;
  const uint64_t width = archive_entry_size(version);
  // Rejects an index whose offset, first_entry_offset + index × width, would overflow 64 bits.
  if (index > (~uint64_t{0} - dir.first_entry_offset) / width) return false;
  return file_entry(dir.first_entry_offset + index * width, entry);
}

bool ArchiveTables::name(uint64_t name_offset, ArchiveNameView& view) const {
  uint64_t key_units = 0;
  uint64_t key_sum = 0;
  if (!read_field(block, block_size, name_offset, 2, key_units) ||
      !read_field(block, block_size, name_offset + 2, 2, key_sum)) {
    return false;
  }
  const uint64_t key_at = name_offset + 4;
  // key_units counts four-byte units, so a key name of 3 units puts the stored name at name_offset
  // + 16; the 16-bit count keeps the product from overflowing.
  const uint64_t stored_at = key_at + key_units * 4;
  if (stored_at > block_size) return false;
  // The stored name ends at a zero unit that lies inside the block.
  const unsigned unit = static_cast<unsigned>(name_unit);
  // The terminator is one whole unit of zero bytes, searched for unit by unit from the stored
  // name's start.
  uint64_t end = stored_at;
  for (;;) {
    if (block_size - end < unit) return false;
    bool zero = true;
    for (unsigned i = 0; i < unit; ++i) zero = zero && block[end + i] == 0;
    if (zero) break;
    end += unit;
  }
  view.key_units = static_cast<uint16_t>(key_units);
  view.key_sum = static_cast<uint16_t>(key_sum);
  view.key_name = block + key_at;
  view.stored_name = block + stored_at;
  // The byte count excludes the terminator.
  view.stored_name_bytes = static_cast<size_t>(end - stored_at);
  return true;
}

bool ArchiveTables::is_root(const ArchiveDirRecord& dir) const {
  // The root's parent field holds a sentinel whose width follows the version's field width.
  return dir.parent_offset == (version >= 6 ? archive_no_parent_64 : archive_no_parent_32);
}

bool archive_tables_sound(const ArchiveTables& tables, uint64_t data_start,
                          uint64_t archive_size, uint64_t table_block_start) {
  const uint64_t table_end = table_block_start + tables.block_size;
  if (tables.file_table > tables.block_size || tables.dir_table > tables.block_size) return false;
  const uint64_t width = archive_entry_size(tables.version);
  // Only whole entries between the file table's start and the block's end count as slots.
  const uint64_t entry_slots = (tables.block_size - tables.file_table) / width;
  std::vector<bool> entry_owned(static_cast<size_t>(entry_slots), false);
  std::unordered_set<uint64_t> dirs_seen;
  // A depth-first walk with an explicit stack, starting from the root record at directory offset
  // 0.
  std::vector<uint64_t> to_walk{0};
  dirs_seen.insert(0);
  while (!to_walk.empty()) {
    const uint64_t dir_offset = to_walk.back();
    to_walk.pop_back();
    ArchiveDirRecord dir;
    if (!tables.dir_record(dir_offset, dir)) return false;
    if (dir.entry_count == 0) continue;
    if (dir.first_entry_offset % width != 0) return false;
    const uint64_t first = dir.first_entry_offset / width;
    if (first >= entry_slots || dir.entry_count > entry_slots - first) return false;
    for (uint64_t i = 0; i < dir.entry_count; ++i) {
      // An entry claimed by two directories, or by overlapping directory ranges, fails the check.
      if (entry_owned[first + i]) return false;
      entry_owned[first + i] = true;
      ArchiveFileEntry entry;
      ArchiveNameView name;
      if (!tables.dir_entry(dir, i, entry) || !tables.name(entry.name_offset, name)) return false;
      if (entry.is_directory()) {
        // A directory entry's data_offset is the child's directory offset; reaching the same one
        // twice means a cycle or a shared subtree, which fails.
        if (!dirs_seen.insert(entry.data_offset).second) return false;
        to_walk.push_back(entry.data_offset);
        continue;
      }
      uint64_t begin = 0;
      uint64_t end = 0;
      // The file's bytes run from data_start + data_offset for stored_size bytes and must end
      // inside the archive.
      if (!archive_add(data_start, entry.data_offset, begin) ||
          !archive_add(begin, entry.stored_size(), end) || end > archive_size) {
        return false;
      }
      // A half-open overlap test against the table block; an empty file never counts as
      // overlapping.
      if (begin < end && begin < table_end && table_block_start < end) return false;
      // A compressed entry needs room for the LZ header and at least size / 2732 stored bytes, so
      // a 100000-byte file must store at least 36 bytes.
      if (entry.compressed && entry.size != 0 &&
          (entry.compressed_size < lz_header_size ||
           entry.size / max_expansion > entry.compressed_size)) {
        return false;
      }
    }
  }
  return true;
}
