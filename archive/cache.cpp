/*
 * Keeps a fixed set of open archives, each in a slot with a use count, and maps a file's path to
 * the slot of the archive holding it and to the file's path inside that archive.
 * resolve_archive_path builds the full path, tries the archive found last, and otherwise walks the
 * folders inside the game's folder, looking for an archive named after each. open_or_reuse_archive
 * returns the slot already holding the same key, or opens a new archive from memory, as a whole
 * file or as a plain file. Every successful resolve or open takes one use, which archive_drop_use
 * gives back; archive_close_unused closes only slots with no uses. Paths are compared in ASCII
 * upper case, while the disk is opened with the original case.
 */
#include "archive/cache.h"

#include <algorithm>
#include <array>
#include <new>
#include <unordered_set>

#include "archive/code_page.h"
#include "archive/layer.h"
#include "archive/memory_image.h"
#include "archive/plain_files.h"
#include "platform/files.h"

namespace {

bool is_separator(char16_t ch) { return ch == u'\\' || ch == u'/'; }

// count is the number of filled slots; loops over the slots stop once they have met that many.
struct archive_cache {
  std::array<std::unique_ptr<ArchiveCacheEntry>, archive_cache_slots> slots;
  int count = 0;
};

archive_cache& cache() {
  static archive_cache instance;
  return instance;
}

// The archive the slow search found last.
struct last_archive_memory {
  std::u16string path;       // its cache key
  size_t prefix_length = 0;  // units of its folder's path; 0 until a success
  // Only a hint: reuse_cached_archive checks that the slot still holds the same path.
  int cache_index = -1;
};

last_archive_memory& last_archive() {
  static last_archive_memory memory;
  return memory;
}

// Archive paths (cache keys) where the slow search found no file at all, so
// that the files of folders without archives cost no more attempts to open
// archives that are not there. Never holds the path of a cached archive.
std::unordered_set<std::u16string>& absent_archives() {
  static std::unordered_set<std::u16string> paths;
  return paths;
}

// Converted to UTF-8 because the plain-file check takes narrow text.
bool file_absent(const std::u16string& disk_path) {
  return !plain_exists(utf16_to_utf8(disk_path).c_str());
}

// Appends one element of a path walk to the result.
void add_element(std::u16string& result, const std::u16string& element) {
  if (element == u".") return;
  // ".." drops the last element; from "/A" the cut leaves result empty, which make_full_path_cased
  // turns into "/" at the end.
  if (element == u"..") {
    const size_t cut = result.find_last_of(u"/");
    result.erase(cut == std::u16string::npos ? 0 : cut);
    return;
  }
  result += u'/';
  result += element;
}

// The game's folder in upper case, without trailing separators ("" for the
// root), as the walk below compares it.
std::u16string game_folder() {
  std::u16string folder = get_current_directory();
  while (!folder.empty() && is_separator(folder.back())) folder.pop_back();
  upper_case_ascii(folder);
  return folder;
}

// Whether the folder that full's first `length` units name lies inside the
// game's folder. Only there is an archive named after it ever opened: one
// above the game's folder may belong to anybody.
bool inside_game_folder(const std::u16string& full, size_t length, const std::u16string& folder) {
  // The unit right after the folder must be a separator, so a sibling such as /GAME2 does not pass
  // for /GAME, and length must exceed the folder's size, so the game folder itself never counts.
  // Example: folder /GAME, full /GAME/IMAGE/A.PNG, length 11 passes.
  return length > folder.size() && is_separator(full[folder.size()]) &&
         full.compare(0, folder.size(), folder) == 0;
}

// Reads the header bytes after the 4-byte magic, unscrambled at position 4 so the key lines up
// with their place in the file, then takes the code page the entry names use.
int fill_header_rest(ArchiveState& state, kit_file file) {
  const size_t header_size = archive_header_size(state.header.version);
  // Zero stands for a version without a known header size.
  if (header_size == 0) return -1;
  std::array<uint8_t, 48> bytes{};
  const uint64_t rest = header_size - 4;
  if (archive_read_xor(bytes.data(), rest, file, state.key, 4) != rest) return -1;
  archive_decode_header_rest(bytes.data(), state.header);
  state.code_page = archive_names_code_page(state.header);
  return 0;
}

}  // namespace

// A view of the table block for the table-walking functions; name_unit comes from the archive's
// code page.
ArchiveTables ArchiveState::tables() const {
  ArchiveTables view;
  view.block = table_block();
  view.block_size = header.table_block_size;
  view.file_table = header.file_table_offset;
  view.dir_table = header.dir_table_offset;
  view.version = header.version;
  view.name_unit = static_cast<int>(code_page_unit(code_page));
  return view;
}

// Only a to z change; every other character, non-ASCII letters included, must match exactly.
void upper_case_ascii(std::u16string& text) {
  for (char16_t& ch : text) {
    if (ch >= u'a' && ch <= u'z') ch = static_cast<char16_t>(ch - u'a' + u'A');
  }
}

// Builds an absolute, "/"-separated path with "." and ".." resolved, keeping the caller's case; a
// null path gives the current directory. Returns -1 when one element, or the result, reaches
// archive_path_units.
int make_full_path_cased(const char16_t* path, std::u16string& full) {
  full.clear();
  const std::u16string current = get_current_directory();
  if (!path) {
    full = current;
    return full.size() < archive_path_units ? 0 : -1;
  }
  const std::u16string request(path, utf16_length(path));
  size_t walk = 0;
  std::u16string result;
  if (!request.empty() && is_separator(request[0])) {
    // The root stands where a drive stands: every full path starts at "/".
    while (walk < request.size() && is_separator(request[walk])) ++walk;
  } else {
    // A relative path starts from the current directory without its trailing separators, so "a/b"
    // from "/GAME/" gives "/GAME/a/b".
    result = current;
    while (!result.empty() && is_separator(result.back())) result.pop_back();
  }
  std::u16string element;
  for (; walk < request.size(); ++walk) {
    const char16_t ch = request[walk];
    if (!is_separator(ch)) {
      element += ch;
      if (element.size() >= archive_path_units) return -1;
      continue;
    }
    // Runs of separators give empty elements, which are skipped.
    if (!element.empty()) add_element(result, element);
    element.clear();
  }
  if (!element.empty()) {
    result += u'/';
    result += element;
  }
  if (result.empty()) result = u"/";
  if (result.size() >= archive_path_units) return -1;
  full = std::move(result);
  return 0;
}

// The upper-cased form, used as cache key and for every comparison.
int make_full_path(const char16_t* path, std::u16string& full) {
  const int status = make_full_path_cased(path, full);
  upper_case_ascii(full);
  return status;
}

// On success cache_index names a slot with one more use, and inner_path, if given, holds the
// upper-cased rest of the path after the archive's folder, in the archive's code page. Example:
// "/GAME/Image/a.png" with an archive for /GAME/IMAGE stops the walk at 11, so the inner path
// starts at 12 and reads "A.PNG".
int resolve_archive_path(const char16_t* path, int& cache_index, std::string* inner_path,
                         size_t buffer_bytes) {
  std::u16string cased;
  if (make_full_path_cased(path, cased) != 0) return -1;
  std::u16string full = cased;
  upper_case_ascii(full);

  auto& last = last_archive();
  const std::u16string folder = game_folder();
  int index = -1;
  size_t inner_start = 0;
  const size_t known = last.prefix_length;
  // The fast path needs the remembered folder prefix followed by a separator, and that folder must
  // still lie inside the game's folder, which is read afresh on each call.
  if (known != 0 && full.size() > known && is_separator(full[known]) &&
      full.compare(0, known, last.path, 0, known) == 0 && inside_game_folder(full, known, folder)) {
    // Fast path: a file of the archive found last, most often still cached.
    index = reuse_cached_archive(last.path, last.cache_index);
    if (index < 0) {
      // The folder part keeps the caller's case; the tail is the remembered key's extension.
      const std::u16string disk = cased.substr(0, known) + last.path.substr(known);
      index = open_or_reuse_archive(last.path.c_str(), disk.c_str(), nullptr, 0, 0, 0,
                                    last.cache_index, 0, 0);
    }
    if (index < 0) return -1;
    // Skips the separator after the folder.
    inner_start = known + 1;
  } else {
    // Slow path: the archive named after each folder inside the game's
    // folder, outermost first.
    const std::u16string dot_extension = u"." + archive_extension();
    size_t walk = 1;  // after the root's "/"
    for (; walk < full.size(); ++walk) {
      // Only separators mark folder ends, and folders are tried outermost first, so an archive for
      // /GAME/IMAGE wins over one for /GAME/IMAGE/SUB.
      if (!is_separator(full[walk]) || !inside_game_folder(full, walk, folder)) continue;
      const std::u16string candidate = full.substr(0, walk) + dot_extension;
      // A known-missing archive is not tried again until the absent set is cleared.
      if (absent_archives().contains(candidate)) continue;
      const std::u16string disk = cased.substr(0, walk) + dot_extension;
      index = open_or_reuse_archive(candidate.c_str(), disk.c_str(), nullptr, 0, 0, 0, -1, 0, 0);
      if (index >= 0) {
        last.path = candidate;
        last.prefix_length = walk;
        last.cache_index = index;
        break;
      }
      // Only a missing file is remembered; an archive that exists but fails to open is tried again
      // on the next call.
      if (file_absent(disk)) absent_archives().insert(candidate);
    }
    if (index < 0) return -1;
    inner_start = walk + 1;
  }

  if (inner_path) {
    ArchiveState* state = archive_cache_state(index);
    std::string converted;
    // The name must convert and, with one terminating code unit, fit buffer_bytes; otherwise the
    // use just taken is given back, so the slot's count stays right.
    if (!state || !utf16_to_code_page(std::u16string_view(full).substr(inner_start),
                                      state->code_page, converted) ||
        converted.size() + code_page_unit(state->code_page) > buffer_bytes) {
      archive_drop_use(index);
      return -1;
    }
    *inner_path = std::move(converted);
  }
  cache_index = index;
  return 0;
}

// Hits only when the hinted slot still holds exactly this key, and then takes one use.
int reuse_cached_archive(std::u16string_view archive_path, int cache_hint) {
  auto& archives = cache();
  if (cache_hint < 0 || cache_hint >= archive_cache_slots || !archives.slots[cache_hint] ||
      archives.slots[cache_hint]->path != archive_path) {
    return -1;
  }
  ++archives.slots[cache_hint]->use_count;
  return cache_hint;
}

// Returns a slot index with one use taken, or -1. A non-null image opens from memory, else
// whole_file selects archive_open_file_whole, else archive_open_file is used.
int open_or_reuse_archive(const char16_t* archive_path, const char16_t* disk_path,
                          uint8_t* image, uint64_t image_size, int copy, int keep_scrambled,
                          int cache_hint, int whole_file, int deferred) {
  auto& archives = cache();
  const std::u16string key = archive_path ? std::u16string(archive_path) : std::u16string();
  if (const int reused = reuse_cached_archive(key, cache_hint); reused >= 0) return reused;
  int last_empty = -1;
  int seen = 0;
  // The scan stops after count filled slots, so last_empty is the last free slot met before then,
  // possibly none.
  for (int slot = 0; slot < archive_cache_slots && seen < archives.count; ++slot) {
    auto& entry = archives.slots[slot];
    if (!entry) {
      last_empty = slot;
      continue;
    }
    ++seen;
    if (entry->path == key) {
      ++entry->use_count;
      return slot;
    }
  }
  // A full cache first closes the archives with no uses; still full means every slot is held.
  if (archives.count == archive_cache_slots) {
    archive_close_unused();
    if (archives.count == archive_cache_slots) return -1;
  }

  ArchiveState state;
  const char* key_string = archive_key_string_or_null();
  const char16_t* open_path = disk_path ? disk_path : archive_path;
  int opened = -1;
  if (image) {
    opened = archive_open_memory(state, image, image_size, copy, keep_scrambled, key_string,
                                 archive_path);
  } else if (whole_file) {
    opened = archive_open_file_whole(state, open_path, key_string, deferred);
  } else {
    bool out_of_descriptors = false;
    opened = archive_open_file(state, open_path, key_string, &out_of_descriptors);
    if (opened != 0 && out_of_descriptors) {
      // Idle cached archives hold descriptors; give them back and try once more.
      archive_close_unused();
      opened = archive_open_file(state, open_path, key_string, nullptr);
    }
  }
  if (opened != 0) return -1;

  // Slots may have been freed above: take the last empty one met, or the first.
  if (last_empty < 0 || archives.slots[last_empty]) {
    last_empty = -1;
    for (int slot = 0; slot < archive_cache_slots; ++slot) {
      if (!archives.slots[slot]) {
        last_empty = slot;
        break;
      }
    }
  }
  // nothrow, so a failed allocation releases the opened state and returns -1 instead of throwing.
  std::unique_ptr<ArchiveCacheEntry> entry(new (std::nothrow) ArchiveCacheEntry);
  if (!entry || last_empty < 0) {
    archive_release(state);
    return -1;
  }
  entry->state = std::move(state);
  entry->use_count = 1;
  entry->path = key;
  // A key now cached must not stay in the absent set.
  absent_archives().erase(key);
  archives.slots[last_empty] = std::move(entry);
  ++archives.count;
  return last_empty;
}

uint64_t archive_read_xor(void* buffer, uint64_t length, kit_file file, const archive_key& key,
                          uint64_t position) {
  // An all-ones position means the key lines up with the file's current offset.
  if (position == ~uint64_t{0}) {
    const int64_t at = plain_file_tell(file);
    position = at < 0 ? 0 : static_cast<uint64_t>(at);
  }
  const int64_t got = plain_file_read(buffer, 1, length, file);
  while (plain_file_idle(file) == 0) archive_sleep_ms(1);
  // A failed read counts as zero bytes, so nothing is unscrambled and the caller sees a short
  // count.
  const uint64_t bytes = got < 0 ? 0 : static_cast<uint64_t>(got);
  archive_xor(buffer, bytes, position, key);
  return bytes;
}

uint64_t archive_read_xor_at(void* buffer, uint64_t length, kit_file file, uint64_t file_offset,
                             const archive_key& key, uint64_t position) {
  const uint64_t bytes = plain_file_read_at(buffer, length, file_offset, file);
  archive_xor(buffer, bytes, position, key);
  return bytes;
}

// Returns 0 with state owning the file and its table block, or -1 with the file closed and state
// reset; a state that already has a source is refused.
int archive_open_file(ArchiveState& state, const char16_t* path, const char* key_string,
                      bool* out_of_descriptors) {
  if (state.has_source()) return -1;
  state.header = ArchiveHeader{};
  kit_file file = plain_file_open_status(path, out_of_descriptors);
  if (file == 0) return -1;
  auto fail = [&]() {
    plain_file_close(file);
    state = ArchiveState{};
    return -1;
  };
  state.path = path;
  archive_key_schedule(key_string, state.key);

  std::array<uint8_t, 4> magic{};
  if (archive_read_xor(magic.data(), 4, file, state.key, 0) != 4) return fail();
  archive_decode_magic(magic.data(), state.header);
  // When the magic fails under the schedule built from key_string, the fixed second-chance key is
  // tried from offset 0; a second failure means no archive of this build.
  if (state.header.magic != archive_magic) {
    state.key = archive_second_chance_key();
    plain_file_seek(file, 0, 0);
    if (archive_read_xor(magic.data(), 4, file, state.key, 0) != 4) return fail();
    archive_decode_magic(magic.data(), state.header);
    if (state.header.magic != archive_magic) return fail();
  }
  if (state.header.version > archive_newest_version) return fail();
  // Versions up to 5 count as the old format.
  state.old_format = state.header.version <= 5 ? 1 : 0;
  if (fill_header_rest(state, file) != 0) return fail();

  // The table block must lie inside the file before it is allocated.
  const int64_t file_size = plain_file_size(file);
  uint64_t table_end = 0;
  // A false result from archive_add, or a block ending past the file's size, rejects the header
  // before anything is allocated.
  if (file_size < 0 ||
      !archive_add(state.header.table_block_start, state.header.table_block_size, table_end) ||
      table_end > static_cast<uint64_t>(file_size)) {
    return fail();
  }
  state.archive_size = static_cast<uint64_t>(file_size);
  // A table size too large to allocate ends in a failed open, not an exception.
  try {
    state.table_block_own.assign(state.header.table_block_size, 0);
  } catch (const std::bad_alloc&) {
    return fail();
  }
  if (plain_file_seek(file, static_cast<int64_t>(state.header.table_block_start), 0) != 0) {
    return fail();
  }
  // From version 5 the block is unscrambled as if it began at position 0; older versions use its
  // offset in the file, which the seek above has just set.
  const uint64_t table_position = state.header.version >= 5 ? 0 : ~uint64_t{0};
  if (archive_read_xor(state.table_block_own.data(), state.header.table_block_size, file,
                       state.key, table_position) != state.header.table_block_size) {
    return fail();
  }
  state.table_in_image = false;
  state.current_dir = 0;
  state.in_memory = false;
  state.image_from_caller = false;
  state.image_copied = false;
  state.image_scrambled = false;
  if (!archive_tables_sound(state.tables(), state.header.data_start, state.archive_size,
                            state.header.table_block_start)) {
    return fail();
  }
  // The handle is stored only at the end, so fail() closes the file through the local handle.
  state.file = file;
  return 0;
}

int archive_release(ArchiveState& state) {
  // An empty state needs nothing unless a whole-file load is still pending.
  if (!state.has_source() && !state.whole_load_pending) return 0;
  archive_wait_whole_load(state);
  plain_unmap(state.mapped);
  if (state.file != 0) plain_file_close(state.file);
  // archive_restore_caller_image runs only for a caller's image that was neither copied nor kept
  // scrambled.
  if (state.image_from_caller && !state.image_copied && !state.image_scrambled) {
    archive_restore_caller_image(state);
  }
  state = ArchiveState{};
  return 0;
}

// Returns whether any path had been remembered.
bool archive_forget_absent_archives() {
  const bool remembered = !absent_archives().empty();
  absent_archives().clear();
  return remembered;
}

// Also clears the absent set, so folders get a fresh search. Returns how many filled slots were
// looked at, not how many were closed.
int archive_close_unused() {
  archive_forget_absent_archives();
  auto& archives = cache();
  const int cached = archives.count;
  int looked = 0;
  for (int slot = 0; slot < archive_cache_slots && looked < cached; ++slot) {
    auto& entry = archives.slots[slot];
    if (!entry) continue;
    ++looked;
    // Below 1 means no resolve or open still holds the archive.
    if (entry->use_count < 1) {
      archive_release(entry->state);
      entry.reset();
      --archives.count;
    }
  }
  return looked;
}

ArchiveState* archive_cache_state(int cache_index) {
  if (cache_index < 0 || cache_index >= archive_cache_slots) return nullptr;
  auto& entry = cache().slots[cache_index];
  return entry ? &entry->state : nullptr;
}

void archive_drop_use(int cache_index) {
  if (cache_index < 0 || cache_index >= archive_cache_slots) return;
  auto& entry = cache().slots[cache_index];
  // The count never goes below zero, so an extra drop leaves it at zero.
  if (entry && entry->use_count > 0) --entry->use_count;
}

int archive_use_count(int cache_index) {
  // -1 for an empty or out-of-range slot.
  if (cache_index < 0 || cache_index >= archive_cache_slots) return -1;
  auto& entry = cache().slots[cache_index];
  return entry ? entry->use_count : -1;
}

int archive_cache_count() { return cache().count; }
