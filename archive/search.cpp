/*
 * Answers directory searches either inside a cached archive or through the plain file set, handing
 * out integer search ids kept in one process-wide map. archive_find_first resolves the pattern.
 * When an archive serves its folder, the code splits off the directory, upper-cases both parts and
 * resolves the directory. It then scans that directory's entries, then "." and "..", with
 * wildcard_match. Otherwise the search goes to plain_find_first. Next and close find the id under
 * the layer lock, and closing an archive search calls archive_drop_use for its archive.
 */
#include "archive/search.h"

#include <map>
#include <memory>
#include <mutex>
#include <new>

#include "archive/cache.h"
#include "archive/code_page.h"
#include "archive/layer.h"
#include "archive/lookup.h"
#include "archive/memory_image.h"
#include "archive/plain_files.h"

namespace {

// The byte bound given to resolve_archive_path and archive_split_path for the inner path, the name
// part and the directory part.
constexpr size_t pattern_bytes = 1536;

// Decodes one character at byte `at` in the archive's code page into `code` and returns its byte
// length; past the end it gives code 0 and length 0, which every loop here takes as the end.
size_t char_at(const ArchiveState& state, std::string_view text, size_t at, uint32_t& code) {
  if (at >= text.size()) {
    code = 0;
    return 0;
  }
  return code_page_read_char(state.code_page, reinterpret_cast<const uint8_t*>(text.data()) + at,
                             text.size() - at, code);
}

// Search handles start at 1 and are never reused.
struct find_table {
  // Owns each open handle; erasing an id destroys its handle and, with it, any archive search.
  std::map<kit_search, std::unique_ptr<ArchiveFindHandle>> open;
  kit_search next = 1;
};

find_table& finds() {
  static find_table table;
  return table;
}

ArchiveFindHandle* find_handle(kit_search search) {
  auto& table = finds();
  auto it = table.open.find(search);
  return it == table.open.end() ? nullptr : it->second.get();
}

// The key name of a name record up to its first zero unit.
std::string key_name_text(const ArchiveState& state, const ArchiveNameView& name) {
  // The view spans all key_units four-byte units; the loop advances by each character's length
  // until code_page_read_char reports zero, and only the text before that point is kept.
  std::string_view raw(reinterpret_cast<const char*>(name.key_name), size_t{name.key_units} * 4);
  size_t at = 0;
  uint32_t code = 0;
  while (size_t size = char_at(state, raw, at, code)) at += size;
  return std::string(raw.substr(0, at));
}

void fill_dot(KitFileInfo& info, const char16_t* name) {
  // Cleared first, so a dot entry reports zero size and zero dates.
  info = KitFileInfo{};
  copy_utf16(info.name.data(), info.name.size(), name);
  info.is_directory = 1;
}

}  // namespace

// Matches left to right with no backtracking: '?' takes any one character, and a run of stars
// skips the name up to the first occurrence of the pattern's next character. For example, "*.TXT"
// against "READ.TXT" skips to '.', then matches "TXT" character by character.
int wildcard_match(const ArchiveState& state, std::string_view name, std::string_view pattern) {
  size_t n = 0;
  size_t p = 0;
  uint32_t name_code = 0;
  uint32_t pattern_code = 0;
  for (;;) {
    const size_t name_size = char_at(state, name, n, name_code);
    const size_t pattern_size = char_at(state, pattern, p, pattern_code);
    // As soon as either text runs out the result is 0; only a differing character, or a missing
    // character after stars, gives -1.
    if (name_size == 0 || pattern_size == 0) return 0;
    if (pattern_code == '*') {
      size_t after = p + pattern_size;
      uint32_t next_code = 0;
      size_t next_size = 0;
      while ((next_size = char_at(state, pattern, after, next_code)) != 0 && next_code == '*') {
        after += next_size;
      }
      // Stars with nothing after them match the rest of the name.
      if (next_size == 0) return 0;
      // The name up to its first character equal to the one after the stars.
      size_t at = n;
      uint32_t code = 0;
      size_t size = 0;
      while ((size = char_at(state, name, at, code)) != 0 && code != next_code) at += size;
      if (size == 0) return -1;
      // Both texts resume just past the character found, and that choice is not retried later.
      n = at + size;
      p = after + next_size;
      continue;
    }
    if (pattern_code == '?' || pattern_code == name_code) {
      n += name_size;
      p += pattern_size;
      continue;
    }
    return -1;
  }
}

int archive_dir_find_next(ArchiveDirSearch& search, KitFileInfo* info) {
  ArchiveState& state = *search.archive;
  const ArchiveTables tables = state.tables();
  ArchiveDirRecord dir;
  if (!tables.dir_record(search.directory, dir)) return -1;
  // Candidates past the entries are "." and then ".."; the root gets only ".". A subdirectory with
  // 3 entries has candidates 0 to 4, where 3 is "." and 4 is "..".
  const uint64_t candidates = dir.entry_count + (tables.is_root(dir) ? 1 : 2);
  for (uint64_t index = search.index; index < candidates; ++index) {
    if (index >= dir.entry_count) {
      const bool parent = index == dir.entry_count + 1;
      // The dot names are encoded into the code page because the pattern is held in that form.
      const std::string dots = archive_encode_ascii(state, parent ? ".." : ".");
      if (wildcard_match(state, dots, search.pattern) != 0) continue;
      search.index = index;
      if (info) fill_dot(*info, parent ? u".." : u".");
      return 0;
    }
    ArchiveFileEntry entry;
    ArchiveNameView name;
    // Entries whose record or name cannot be read are skipped, not reported.
    if (!tables.dir_entry(dir, index, entry) || !tables.name(entry.name_offset, name)) continue;
    // Matching uses the key name, but the name reported is the stored name converted to UTF-16.
    if (wildcard_match(state, key_name_text(state, name), search.pattern) != 0) continue;
    search.index = index;
    if (info) {
      *info = KitFileInfo{};
      std::u16string stored;
      code_page_to_utf16(std::string_view(reinterpret_cast<const char*>(name.stored_name),
                                          name.stored_name_bytes),
                         state.code_page, stored);
      copy_utf16(info->name.data(), info->name.size(), stored);
      info->is_directory = entry.is_directory() ? 1 : 0;
      info->size = entry.size;
      filetime_to_local_date(entry.creation_time, info->creation);
      filetime_to_local_date(entry.write_time, info->last_write);
    }
    return 0;
  }
  // Parked past the end, so every later call fails without rescanning.
  search.index = candidates;
  return -1;
}

std::unique_ptr<ArchiveDirSearch> archive_dir_find_first(ArchiveState& state,
                                                         std::string_view inner_pattern,
                                                         KitFileInfo* info) {
  archive_wait_whole_load(state);
  std::unique_ptr<ArchiveDirSearch> search(new (std::nothrow) ArchiveDirSearch);
  if (!search) return nullptr;
  std::string name;
  std::string directory;
  archive_split_path(state, inner_pattern, name, pattern_bytes, directory, pattern_bytes);
  archive_upper_case(state, name);
  archive_upper_case(state, directory);
  search->archive = &state;
  search->directory = state.current_dir;
  if (!directory.empty()) {
    // archive_change_dir moves current_dir, so the start is put back whether or not it succeeded,
    // leaving later lookups unaffected.
    const uint64_t began = state.current_dir;
    const int status = archive_change_dir(state, directory, 0, nullptr);
    search->directory = state.current_dir;
    state.current_dir = began;
    if (status != 0) return nullptr;
  }
  search->index = 0;
  search->pattern = name;
  if (archive_dir_find_next(*search, info) != 0) return nullptr;
  // Index stays on the returned match, and each caller steps past it so the next scan starts after
  // it.
  ++search->index;
  return search;
}

kit_search archive_find_first(const char16_t* pattern, KitFileInfo* info) {
  // Searches change the cache and its use counts, so they take the layer lock.
  archive_layer_ensure_initialised();
  std::lock_guard guard(archive_layer_lock());
  std::unique_ptr<ArchiveFindHandle> handle(new (std::nothrow) ArchiveFindHandle);
  if (!handle) return -1;
  int index = -1;
  std::string inner;
  // A result of 0 means an archive serves the folder; if that search finds nothing, the archive's
  // use is dropped here.
  if (resolve_archive_path(pattern, index, &inner, pattern_bytes) == 0) {
    handle->in_archive = true;
    handle->archive_index = index;
    handle->dir_search = archive_dir_find_first(*archive_cache_state(index), inner, info);
    if (!handle->dir_search) {
      archive_drop_use(index);
      return -1;
    }
  } else {
    handle->in_archive = false;
    handle->plain_search = plain_find_first(pattern, info);
    // On each early return the unique_ptr frees the unregistered handle.
    if (handle->plain_search == -1) return -1;
  }
  auto& table = finds();
  const kit_search id = table.next++;
  table.open[id] = std::move(handle);
  return id;
}

int archive_find_next(kit_search search, KitFileInfo* info) {
  std::lock_guard guard(archive_layer_lock());
  ArchiveFindHandle* handle = find_handle(search);
  if (!handle) return -1;
  if (!handle->in_archive) return plain_find_next(handle->plain_search, info);
  if (archive_dir_find_next(*handle->dir_search, info) != 0) return -1;
  ++handle->dir_search->index;
  return 0;
}

int archive_find_close(kit_search search) {
  std::lock_guard guard(archive_layer_lock());
  auto& table = finds();
  auto it = table.open.find(search);
  // An unknown id counts as already closed.
  if (it == table.open.end()) return 0;
  ArchiveFindHandle& handle = *it->second;
  if (handle.in_archive) {
    handle.dir_search.reset();
    archive_drop_use(handle.archive_index);
  } else {
    plain_find_close(handle.plain_search);
  }
  table.open.erase(it);
  return 0;
}
