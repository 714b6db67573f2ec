/*
 * Opens an archive whose bytes are in memory and keeps them readable. The header is checked
 * through descrambled copies. For versions 0 to 4 the image is then descrambled in place as a
 * whole; for versions 5 and 6 the table block and each file's stored bytes are descrambled in
 * place. An image kept scrambled gets only a private descrambled table instead. A whole-file load
 * reads the file and leaves descrambling to archive_finish_whole_load, which archive_image_pointer
 * waits for. Because XOR undoes itself, archive_restore_caller_image repeats the same passes to
 * restore the caller's bytes.
 */
#include "archive/memory_image.h"

#include <array>
#include <cstring>
#include <new>
#include <unordered_set>
#include <vector>

#include "archive/cache.h"
#include "archive/layer.h"
#include "archive/plain_files.h"

namespace {

// XORs the stored bytes of every file below a directory, each from its
// position `size` (versions 5 and 6).
void xor_files_below(ArchiveState& state, uint64_t dir_offset) {
  // Depth-first walk over a stack. The walked set holds every directory offset already queued, so
  // a directory reached twice, or through a loop, is XORed once only; a second pass would undo the
  // first.
  const ArchiveTables tables = state.tables();
  uint8_t* image = state.image();
  std::vector<uint64_t> to_walk{dir_offset};
  std::unordered_set<uint64_t> walked{dir_offset};
  while (!to_walk.empty()) {
    ArchiveDirRecord dir;
    const bool found = tables.dir_record(to_walk.back(), dir);
    to_walk.pop_back();
    if (!found) continue;
    for (uint64_t i = 0; i < dir.entry_count; ++i) {
      ArchiveFileEntry entry;
      // An unreadable entry ends this directory's walk, and the entries after it keep their bytes
      // as they are.
      if (!tables.dir_entry(dir, i, entry)) break;
      if (entry.is_directory()) {
        if (walked.insert(entry.data_offset).second) to_walk.push_back(entry.data_offset);
        continue;
      }
      const uint64_t begin = archive_data_offset(state, entry);
      const uint64_t length = entry.stored_size();
      // Empty files and stored bytes running past the image end are skipped. The bound is written
      // as a subtraction so that begin + length cannot overflow.
      if (entry.size == 0 || begin > state.image_size || state.image_size - begin < length) continue;
      archive_xor(image + begin, length, entry.size, state.key);
    }
  }
}

// Descrambles only a 4-byte local copy from position 0, so the image is untouched. The caller has
// already checked that 4 bytes exist.
bool magic_reads(const uint8_t* image, const archive_key& key, ArchiveHeader& header) {
  std::array<uint8_t, 4> first{};
  std::memcpy(first.data(), image, first.size());
  archive_xor(first.data(), first.size(), 0, key);
  archive_decode_magic(first.data(), header);
  return header.magic == archive_magic;
}

// The header from a descrambled copy of the image's first bytes.
bool header_from_copy(const uint8_t* image, uint64_t size, const archive_key& key,
                      ArchiveHeader& header) {
  // The header length comes from the version that magic_reads decoded. An unknown version (length
  // 0) or an image too short for the header fails.
  const size_t header_size = archive_header_size(header.version);
  if (header_size == 0 || size < header_size) return false;
  std::array<uint8_t, 48> bytes{};
  std::memcpy(bytes.data(), image, header_size);
  archive_xor(bytes.data(), header_size, 0, key);
  archive_decode_magic(bytes.data(), header);
  if (header.magic != archive_magic) return false;
  archive_decode_header_rest(bytes.data() + 4, header);
  return true;
}

// True only when archive_add accepts start plus size and the resulting end lies within the image.
bool table_inside(const ArchiveHeader& header, uint64_t size) {
  uint64_t end = 0;
  return archive_add(header.table_block_start, header.table_block_size, end) && end <= size;
}

}  // namespace

int archive_open_memory(ArchiveState& state, uint8_t* image, uint64_t size, int copy,
                        int keep_scrambled, const char* key_string, const char16_t* path) {
  if (state.has_source() || !image) return -1;
  archive_key_schedule(key_string, state.key);
  state.path = path ? std::u16string(path) : std::u16string();
  bool scrambled = keep_scrambled != 0;
  // A copy is always descrambled in place, since only private bytes change. keep_scrambled
  // therefore applies only to the caller's own image.
  if (copy) {
    try {
      state.image_own.assign(image, image + size);
    } catch (const std::bad_alloc&) {
      state = ArchiveState{};
      return -1;
    }
    scrambled = false;
  } else {
    state.caller_image = image;
  }
  uint8_t* bytes = state.image();
  state.image_size = size;
  state.archive_size = size;
  bool whole_descrambled = false;
  bool table_descrambled = false;

  // Every failure after this point comes here. Passes already applied to the image are repeated to
  // undo them, so after -1 the caller's bytes are as given, and the state is reset.
  auto fail = [&]() {
    if (whole_descrambled) archive_xor(bytes, size, 0, state.key);
    if (table_descrambled) {
      archive_xor(bytes + state.header.table_block_start, state.header.table_block_size, 0, state.key);
    }
    state = ArchiveState{};
    return -1;
  };

  if (size < 4) return fail();
  if (!magic_reads(bytes, state.key, state.header)) {
    state.key = archive_second_chance_key();
    if (!magic_reads(bytes, state.key, state.header)) return fail();
  }
  const int version = state.header.version;
  if (version > archive_newest_version) return fail();
  state.old_format = version <= 5 ? 1 : 0;

  if (scrambled || version >= 5) {
    // The header from a descrambled copy; the image's own header is not used.
    if (!header_from_copy(bytes, size, state.key, state.header)) return fail();
  } else {
    // Versions 0 to 4 in place: the whole image from position 0.
    if (size < archive_header_size(version)) return fail();
    // Versions 0 to 4 are scrambled as one run from position 0, so this single pass makes the
    // header, tables and file data plain. whole_descrambled lets a failure undo it.
    archive_xor(bytes, size, 0, state.key);
    whole_descrambled = true;
    archive_decode_magic(bytes, state.header);
    if (state.header.magic != archive_magic || state.header.version > 5) return fail();
    archive_decode_header_rest(bytes + 4, state.header);
  }
  state.code_page = archive_names_code_page(state.header);
  if (!table_inside(state.header, size)) return fail();

  // Versions 5 and up scramble the table block as if it began at position 0. Older versions use
  // its place in the image, which matches the whole-image pass: a version-4 table at offset 4096
  // starts at position 4096.
  const uint64_t table_position = version >= 5 ? 0 : state.header.table_block_start;
  if (scrambled) {
    try {
      state.table_block_own.assign(bytes + state.header.table_block_start,
                                   bytes + state.header.table_block_start + state.header.table_block_size);
    } catch (const std::bad_alloc&) {
      return fail();
    }
    archive_xor(state.table_block_own.data(), state.header.table_block_size, table_position, state.key);
    state.table_in_image = false;
  } else {
    state.table_in_image = true;
    if (version >= 5) {
      archive_xor(bytes + state.header.table_block_start, state.header.table_block_size, 0, state.key);
      table_descrambled = true;
    }
  }
  state.current_dir = 0;
  // The tables are checked before any file data is touched, so a failure here has at most the
  // table pass to undo.
  if (!archive_tables_sound(state.tables(), state.header.data_start, size, state.header.table_block_start)) return fail();

  state.in_memory = true;
  state.image_from_caller = true;
  state.image_copied = copy != 0;
  state.image_scrambled = scrambled;
  // File data is descrambled only after no failure can follow, so fail never has to undo it.
  if (!scrambled) {
    if (version == 5) archive_image_xor_files_v5(state, 0);
    if (version == 6) archive_image_xor_files_v6(state, 0);
  }
  return 0;
}

int archive_open_file_whole(ArchiveState& state, const char16_t* path, const char* key_string,
                            int deferred) {
  if (state.has_source()) return -1;
  // Header and tables are read as on demand, then the whole file follows.
  if (archive_open_file(state, path, key_string) != 0) return -1;
  // The handle moves to whole_load_file and state.file is cleared, so exactly one field holds it
  // and fail closes that one.
  state.whole_load_file = state.file;
  state.file = 0;
  auto fail = [&]() {
    plain_file_close(state.whole_load_file);
    state = ArchiveState{};
    return -1;
  };
  plain_file_seek(state.whole_load_file, 0, 2);
  const int64_t length = plain_file_tell(state.whole_load_file);
  plain_file_seek(state.whole_load_file, 0, 0);
  if (length < 0) return fail();
  state.image_size = static_cast<uint64_t>(length);
  try {
    state.image_own.assign(state.image_size, 0);
  } catch (const std::bad_alloc&) {
    return fail();
  }
  if (plain_file_read(state.image_own.data(), 1, state.image_size, state.whole_load_file) !=
      static_cast<int64_t>(state.image_size)) {
    return fail();
  }
  // The bytes are still scrambled. The pending flag tells archive_finish_whole_load to descramble
  // them exactly once.
  state.whole_load_pending = true;
  state.in_memory = true;
  state.image_from_caller = false;
  state.image_copied = false;
  state.image_scrambled = false;
  if (!deferred) {
    while (archive_finish_whole_load(state) != 1) archive_sleep_ms(0);
  }
  return 0;
}

int archive_finish_whole_load(ArchiveState& state) {
  if (!state.whole_load_pending) return 1;
  if (plain_file_idle(state.whole_load_file) == 0) return 0;
  plain_file_close(state.whole_load_file);
  state.whole_load_file = 0;
  state.whole_load_pending = false;
  const int version = state.header.version;
  // These are the same passes as archive_open_memory. Any version above 5 takes the version-6
  // call, which changes nothing unless the version is 6.
  if (version <= 4) {
    archive_xor(state.image(), state.image_size, 0, state.key);
  } else if (version == 5) {
    archive_image_xor_files_v5(state, 0);
  } else {
    archive_image_xor_files_v6(state, 0);
  }
  return 1;
}

void archive_wait_whole_load(ArchiveState& state) {
  while (archive_finish_whole_load(state) != 1) archive_sleep_ms(0);
}

int archive_image_xor_files_v5(ArchiveState& state, uint64_t dir_offset) {
  if (!state.in_memory || !state.image()) return -1;
  if (state.header.version != 5) return 0;
  xor_files_below(state, dir_offset);
  return 0;
}

int archive_image_xor_files_v6(ArchiveState& state, uint64_t dir_offset) {
  if (!state.in_memory || !state.image()) return -1;
  if (state.header.version != 6) return 0;
  xor_files_below(state, dir_offset);
  return 0;
}

// Waits for a pending load first, so the pointer never exposes bytes that are still scrambled.
uint8_t* archive_image_pointer(ArchiveState& state) {
  if (!state.in_memory) return nullptr;
  archive_wait_whole_load(state);
  return state.image();
}

int archive_state_clear(ArchiveState& state) {
  state = ArchiveState{};
  return 0;
}

int archive_state_close(ArchiveState& state) {
  archive_release(state);
  state = ArchiveState{};
  return 0;
}

// Repeats the open-time passes over the same ranges and positions. For versions 5 and 6 that is
// the file data and then the table from position 0; for older versions it is the whole image from
// 0.
void archive_restore_caller_image(ArchiveState& state) {
  uint8_t* bytes = state.image();
  if (!bytes) return;
  const int version = state.header.version;
  if (version >= 5) {
    if (version == 5) archive_image_xor_files_v5(state, 0);
    if (version == 6) archive_image_xor_files_v6(state, 0);
    archive_xor(bytes + state.header.table_block_start, state.header.table_block_size, 0, state.key);
  } else {
    archive_xor(bytes, state.image_size, 0, state.key);
  }
}
