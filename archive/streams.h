// The file operations of the archive set: a file is served from the archive
// of its folder when one holds it, else from the loose file. Handles are
// the open-file slot with the top four bits set; 0 means failure.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "archive/file_access.h"
#include "archive/state.h"
#include "platform/asset_io.h"

inline constexpr int archive_open_file_slots = 32768;
inline constexpr uint32_t archive_handle_bits = 0xF0000000u;

// One file opened inside an archive. A compressed file is decoded whole at
// open; a stored file is read and descrambled piece by piece. Streams read
// through their archive's one file with positional reads, so an open stream
// holds no descriptor of its own and streams on other threads never share
// a file position.
struct ArchiveStream {
  ArchiveState* archive = nullptr;
  ArchiveFileEntry entry{};
  bool decoded = false;           // `data` holds the decompressed contents
  asset_buffer data;
  asset_buffer compressed;  // stored bytes of a compressed file while read
  bool at_end = false;
  uint64_t position = 0;
  bool async = false;
  int pending = 0;  // 0 nothing, 1 the compressed read of the open, 2 a plain read
  uint64_t pending_file_position = 0;
  uint8_t* pending_destination = nullptr;
  uint64_t pending_size = 0;
};

struct OpenFileSlot {
  bool in_archive = false;
  kit_file plain_handle = 0;
  int archive_index = -1;
  ArchiveStream stream;
};

kit_file archive_file_open(const char16_t* path, int mode, int one, int async);
int archive_file_close(kit_file file);
int64_t archive_file_read(void* buffer, uint64_t item_size, uint64_t item_count, kit_file file);
int archive_file_seek(kit_file file, int64_t offset, int whence);
int64_t archive_file_tell(kit_file file);
int archive_file_eof(kit_file file);
int archive_file_idle(kit_file file);

int archive_stream_open(ArchiveStream& stream, ArchiveState& archive, std::string_view inner_path,
                        int async);
uint64_t archive_stream_read(ArchiveStream& stream, void* buffer, uint64_t bytes);
int archive_stream_seek(ArchiveStream& stream, int64_t offset, int whence);
int64_t archive_stream_tell(ArchiveStream& stream);
int archive_stream_eof(ArchiveStream& stream);
int archive_stream_idle(ArchiveStream& stream);
int archive_stream_close(ArchiveStream& stream);

// Moves a compressed file's decompressed contents into bytes when nothing
// has been read from it yet; the file then reads as ended. False for loose
// and stored files, and for bad handles.
bool archive_file_take_contents(kit_file file, asset_buffer& bytes);

// How many files are open through the archive set.
int archive_open_file_count();
// Whether an open handle is served from an archive (false for loose files
// and bad handles).
bool archive_file_in_archive(kit_file file);
