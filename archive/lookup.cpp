/*
 * Turns paths in the archive's code page into walks over the directory tables. Each path element
 * becomes a search key: its bytes with ASCII a to z upper-cased, padded to four-byte units, plus a
 * 16-bit sum of the bytes. The state's name index matches that key among one directory's entries.
 * archive_change_dir moves state.current_dir for good, while find_entry moves it only during the
 * walk and then puts it back. Both wait for the whole load first. Characters are stepped by the
 * code page's sizes, so separators are recognised by decoded code, not by a raw byte.
 */
#include "archive/lookup.h"

#include <cstring>

#include "archive/code_page.h"
#include "archive/memory_image.h"

namespace {

bool is_separator_code(uint32_t code) { return code == '\\' || code == '/'; }

// Bytes of the character at `at`, 0 at a zero unit or the end.
size_t char_at(const ArchiveState& state, std::string_view text, size_t at, uint32_t& code) {
  // Past the end reads as a terminator, so callers loop on a nonzero size without a separate
  // bounds check.
  if (at >= text.size()) {
    code = 0;
    return 0;
  }
  return code_page_read_char(state.code_page, reinterpret_cast<const uint8_t*>(text.data()) + at,
                             text.size() - at, code);
}

// The length of the text up to its terminator (a zero unit).
std::string_view until_terminator(const ArchiveState& state, std::string_view text) {
  size_t at = 0;
  uint32_t code = 0;
  while (size_t size = char_at(state, text, at, code)) at += size;
  return text.substr(0, at);
}

bool is_ascii_letter(uint32_t code, size_t size, size_t unit) {
  return size == unit && code >= 'a' && code <= 'z';
}

}  // namespace

std::string archive_encode_ascii(const ArchiveState& state, std::string_view ascii) {
  const size_t unit = code_page_unit(state.code_page);
  const size_t at = code_page_ascii_byte(state.code_page);
  std::string out(ascii.size() * unit, '\0');
  // Each ASCII character fills one code-page unit: its byte sits at the code page's ASCII position
  // and the rest stay zero. For example, with a unit of 2 and ASCII byte 0, "." becomes "."
  // followed by a zero byte.
  for (size_t i = 0; i < ascii.size(); ++i) out[i * unit + at] = ascii[i];
  return out;
}

void archive_upper_case(const ArchiveState& state, std::string& text) {
  const size_t unit = code_page_unit(state.code_page);
  const size_t ascii_at = code_page_ascii_byte(state.code_page);
  size_t at = 0;
  uint32_t code = 0;
  while (size_t size = char_at(state, text, at, code)) {
    // Only characters exactly one unit wide count as letters, so bytes inside wider characters are
    // never changed.
    if (is_ascii_letter(code, size, unit)) text[at + ascii_at] = static_cast<char>(code - 0x20);
    at += size;
  }
}

int archive_make_search_key(const ArchiveState& state, ArchiveSearchKey& key,
                            std::string_view text, size_t* length) {
  key = ArchiveSearchKey{};
  const size_t unit = code_page_unit(state.code_page);
  const size_t ascii_at = code_page_ascii_byte(state.code_page);
  size_t at = 0;
  size_t written = 0;
  uint32_t sum = 0;
  uint32_t code = 0;
  while (size_t size = char_at(state, text, at, code)) {
    if (is_separator_code(code)) break;
    for (size_t i = 0; i < size; ++i) {
      uint8_t byte = static_cast<uint8_t>(text[at + i]);
      if (i == ascii_at && is_ascii_letter(code, size, unit)) byte = static_cast<uint8_t>(byte - 0x20);
      // Bytes past the array are still counted and summed, so an over-long element can be detected
      // below.
      if (written + 4 <= archive_key_name_bytes) key.key_name[written] = byte;
      sum += byte;
      ++written;
    }
    at += size;
  }
  if (length) *length = at;
  // Padding always adds at least one zero byte. For example, "abc" gives 3 bytes and 4 padded (1
  // unit), with sum 65+66+67=198 for "ABC"; "abcd" gives 4 bytes and 8 padded (2 units).
  const size_t padded = (written / 4 + 1) * 4;
  if (padded > archive_key_name_bytes) {
    key.fits = false;
    key.key_name.fill(0);
    return 0;
  }
  key.key_sum = static_cast<uint16_t>(sum & 0xFFFF);
  key.key_units = static_cast<uint16_t>(padded / 4);
  return 0;
}

bool archive_key_matches(const ArchiveSearchKey& key, const ArchiveNameView& name) {
  return key.fits && name.key_units == key.key_units && name.key_sum == key.key_sum &&
         std::memcmp(name.key_name, key.key_name.data(), size_t{key.key_units} * 4) == 0;
}

namespace {

// The first entry of the directory with the given directory bit whose name
// matches the key.
std::optional<ArchiveFileEntry> find_in_dir(const ArchiveState& state, uint64_t dir_offset,
                                            const ArchiveSearchKey& key, bool directory) {
  // An over-long key can never match, so the name index is not consulted.
  if (!key.fits) return std::nullopt;
  const std::string_view key_name(reinterpret_cast<const char*>(key.key_name.data()),
                                  size_t{key.key_units} * 4);
  return state.name_index->find(state.tables(), dir_offset, key.key_sum, key_name, directory);
}

}  // namespace

int archive_enter_subdir(ArchiveState& state, const ArchiveSearchKey& key) {
  auto entry = find_in_dir(state, state.current_dir, key, true);
  if (!entry) return -1;
  state.current_dir = entry->data_offset;
  return 0;
}

int archive_change_dir(ArchiveState& state, std::string_view path, int restore,
                       ArchiveSearchKey* key_out) {
  archive_wait_whole_load(state);
  const uint64_t began = state.current_dir;
  // Exact comparisons against the encoded ".", "\", "/" and ".." handle these whole-path forms
  // before the element walk.
  if (path == archive_encode_ascii(state, ".")) return 0;
  if (path == archive_encode_ascii(state, "\\") || path == archive_encode_ascii(state, "/")) {
    state.current_dir = 0;
    return 0;
  }
  if (path == archive_encode_ascii(state, "..")) {
    ArchiveDirRecord dir;
    const ArchiveTables tables = state.tables();
    // Going up from the root fails and leaves current_dir unchanged.
    if (!tables.dir_record(state.current_dir, dir) || tables.is_root(dir)) return -1;
    ArchiveDirRecord parent;
    if (!tables.dir_record(dir.parent_offset, parent)) return -1;
    state.current_dir = dir.parent_offset;
    return 0;
  }

  ArchiveSearchKey key;
  size_t at = 0;
  int status = 0;
  for (;;) {
    size_t length = 0;
    archive_make_search_key(state, key, path.substr(at), &length);
    uint32_t code = 0;
    const size_t separator = char_at(state, path, at + length, code);
    // An empty element followed by a separator, as in a leading "\", restarts the walk from the
    // root at offset 0.
    if (length == 0 && separator != 0) {
      state.current_dir = 0;
    } else if (archive_enter_subdir(state, key) != 0) {
      status = -1;
      break;
    }
    at += length;
    if (separator == 0) break;
    at += separator;
    // A trailing separator ends the walk without looking up an empty element.
    if (at >= path.size()) break;
  }
  if (key_out) *key_out = key;
  // Only restore equal to 1 returns to the starting directory; any other value leaves current_dir
  // where the walk stopped.
  if (status != 0 && restore == 1) state.current_dir = began;
  return status;
}

namespace {

std::optional<ArchiveFileEntry> find_entry(ArchiveState& state, std::string_view inner_path) {
  archive_wait_whole_load(state);
  // Anything after the terminator is ignored, so a fixed-size buffer can be passed whole.
  inner_path = until_terminator(state, inner_path);
  const uint64_t began = state.current_dir;
  std::optional<ArchiveFileEntry> found;
  ArchiveSearchKey key;
  size_t at = 0;
  for (;;) {
    size_t length = 0;
    archive_make_search_key(state, key, inner_path.substr(at), &length);
    uint32_t code = 0;
    const size_t separator = char_at(state, inner_path, at + length, code);
    if (separator == 0) {
      // The last element names the file.
      if (length != 0) found = find_in_dir(state, state.current_dir, key, false);
      break;
    }
    // A path ending in a separator names a directory, so no entry is found.
    if (at + length + separator >= inner_path.size()) break;  // ends with a separator
    if (length == 0) {
      state.current_dir = 0;
    } else if (archive_enter_subdir(state, key) != 0) {
      break;
    }
    at += length + separator;
  }
  // The starting directory is restored on every path out of the loop, found or not.
  state.current_dir = began;
  return found;
}

}  // namespace

std::optional<ArchiveFileEntry> archive_find_entry_old(ArchiveState& state, std::string_view inner_path) {
  // The old reader takes versions up to 5 and the v6 reader only version 6; a state whose version
  // does not fit the chosen reader finds nothing.
  if (state.header.version > 5) return std::nullopt;
  return find_entry(state, inner_path);
}

std::optional<ArchiveFileEntry> archive_find_entry_v6(ArchiveState& state, std::string_view inner_path) {
  if (state.header.version != 6) return std::nullopt;
  return find_entry(state, inner_path);
}

std::optional<ArchiveFileEntry> archive_find_entry(ArchiveState& state, std::string_view inner_path) {
  return state.old_format ? archive_find_entry_old(state, inner_path)
                          : archive_find_entry_v6(state, inner_path);
}

int archive_split_path(const ArchiveState& state, std::string_view path, std::string& name,
                       size_t name_size, std::string& directory, size_t directory_size) {
  path = until_terminator(state, path);
  size_t at = 0;
  size_t cut = std::string_view::npos;
  size_t cut_size = 0;
  uint32_t code = 0;
  while (size_t size = char_at(state, path, at, code)) {
    if (is_separator_code(code) || code == ':') {
      cut = at;
      cut_size = size;
    }
    at += size;
  }
  const size_t unit = code_page_unit(state.code_page);
  // One unit is kept for the terminator and the rest is rounded down to whole units. For example,
  // a 10-byte field with a 2-byte unit keeps 8 bytes (4 characters); with a 1-byte unit it keeps
  // 9; a field smaller than a unit keeps nothing.
  auto fit = [unit](std::string_view text, size_t bytes) {
    const size_t room = bytes >= unit ? bytes - unit : 0;
    return std::string(text.substr(0, room - room % unit));
  };
  if (cut == std::string_view::npos) {
    name = fit(path, name_size);
    directory.clear();
  } else {
    name = fit(path.substr(cut + cut_size), name_size);
    directory = fit(path.substr(0, cut), directory_size);
  }
  return 0;
}

int archive_entry_location(ArchiveState& state, int code_page, std::string_view name,
                           uint32_t* offset, uint32_t* size) {
  std::string converted(name);
  // A name in another code page goes through UTF-16 into the archive's code page. A failed
  // conversion, or a result of 4096 bytes or more, returns -1 before any lookup.
  if (code_page != state.code_page) {
    std::u16string wide;
    if (!code_page_to_utf16(name, code_page, wide) ||
        !utf16_to_code_page(wide, state.code_page, converted) || converted.size() >= 4096) {
      return -1;
    }
  }
  auto entry = archive_find_entry(state, converted);
  if (!entry) return -1;
  if (offset) *offset = static_cast<uint32_t>(archive_data_offset(state, *entry));
  if (size) *size = static_cast<uint32_t>(entry->size);
  return 0;
}
