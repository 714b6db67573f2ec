/*
 * Holds the file-operation table that all asset access goes through, and the platform asset-stream
 * adapter that forwards to it. The installed pointer names either one of the two built-in sets or
 * a private copy of a caller's table. The plain-files flag only decides which built-in set a null
 * install picks and what the built-in check compares against. Asset streams receive paths in the
 * game's char code page, convert them to UTF-16, and call whichever table is installed at the
 * moment of each call.
 */
#include "archive/file_access.h"

#include <atomic>
#include <string>

#include "archive/code_page.h"
#include "archive/layer.h"
#include "archive/plain_files.h"
#include "archive/search.h"
#include "archive/streams.h"
#include "platform/asset_io.h"

const FileAccessTable archive_access_set{
    archive_file_open, archive_file_close, archive_file_tell, archive_file_seek,
    archive_file_read, archive_file_eof, archive_file_idle, archive_set_current_dir,
    archive_get_current_dir, archive_get_current_dir_sized, archive_find_first,
    archive_find_next, archive_find_close,
};

const FileAccessTable plain_access_set{
    plain_file_open, plain_file_close, plain_file_tell, plain_file_seek,
    plain_file_read, plain_file_eof, plain_file_idle, plain_set_current_dir,
    plain_get_current_dir, plain_get_current_dir_sized, plain_find_first,
    plain_find_next, plain_find_close,
};

namespace {

std::atomic<int> plain_flag{0};
// Holds the copy of a caller's table, so the caller's own struct need not outlive the install.
FileAccessTable caller_table;
std::atomic<const FileAccessTable*> installed{&archive_access_set};

const FileAccessTable& builtin_set() {
  return plain_flag.load() ? plain_access_set : archive_access_set;
}

bool same_slots(const FileAccessTable& a, const FileAccessTable& b) {
  // Compares every slot, so a caller's table copied from the matching built-in set still counts as
  // built-in.
  return a.open == b.open && a.close == b.close && a.tell == b.tell && a.seek == b.seek &&
         a.read == b.read && a.eof == b.eof && a.idle == b.idle &&
         a.set_current_dir == b.set_current_dir && a.get_current_dir == b.get_current_dir &&
         a.get_current_dir_sized == b.get_current_dir_sized && a.find_first == b.find_first &&
         a.find_next == b.find_next && a.find_close == b.find_close;
}

// The platform's asset streams, calling the table's slots.
asset_file table_open(const char* game_path) {
  std::u16string path;
  // A null path, or one that does not convert from the char code page, fails with 0, the kit_file
  // failure value.
  if (!game_path || !code_page_to_utf16(game_path, kit_char_code_page, path)) return 0;
  return file_access_table().open(path.c_str(), 0, 1, 0);
}

size_t table_read(void* buffer, size_t bytes, asset_file file) {
  // Items of one byte make the item count a byte count; the -1 of a bad handle becomes 0 bytes
  // read.
  const int64_t got = file_access_table().read(buffer, 1, bytes, file);
  return got < 0 ? 0 : static_cast<size_t>(got);
}

int table_seek(asset_file file, int64_t offset, int origin) {
  // Any nonzero seek result is reported as -1.
  return file_access_table().seek(file, offset, origin) == 0 ? 0 : -1;
}

int64_t table_tell(asset_file file) { return file_access_table().tell(file); }

int table_eof(asset_file file) { return file_access_table().eof(file) != 0 ? 1 : 0; }

int table_close(asset_file file) { return file_access_table().close(file); }

// Only files of the archive set itself hold decompressed contents to give.
bool table_take_contents(asset_file file, asset_buffer& bytes) {
  // The open slot is compared rather than the table's address, so a caller's table that reuses
  // archive_file_open also qualifies.
  return file_access_table().open == archive_file_open && archive_file_take_contents(file, bytes);
}

const asset_stream_source table_source{
    table_open, table_read, table_seek, table_tell, table_eof, table_close, table_take_contents,
};

}  // namespace

int plain_files_flag() { return plain_flag.load(); }

void set_plain_files_flag(int flag) { plain_flag.store(flag ? 1 : 0); }

int install_file_access_set(const FileAccessTable* table) {
  if (!table) {
    // The flag is read now, so changing it later takes effect only after another install.
    installed.store(&builtin_set());
    return 0;
  }
  caller_table = *table;
  installed.store(&caller_table);
  return 0;
}

int file_access_is_builtin() { return same_slots(file_access_table(), builtin_set()) ? 1 : 0; }

const FileAccessTable& file_access_table() { return *installed.load(); }

void install_table_asset_source() { set_asset_stream_source(&table_source); }
