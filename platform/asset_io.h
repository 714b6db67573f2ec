// How the platform opens asset files (images, sounds, music): through a
// stream source that the archive layer installs, or plain files otherwise.
// The music is read from the mixer's own thread, so a source must be safe to
// call from two threads at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using asset_file = int64_t;  // 0 is never a valid file

struct asset_stream_source {
  asset_file (*open)(const char* game_path);
  size_t (*read)(void* buffer, size_t bytes, asset_file file);
  int (*seek)(asset_file file, int64_t offset, int origin);
  int64_t (*tell)(asset_file file);
  int (*eof)(asset_file file);
  int (*close)(asset_file file);
};

// Installs the source (nullptr returns to plain files). Call before loading.
void set_asset_stream_source(const asset_stream_source* source);

asset_file asset_open(const char* game_path);
size_t asset_read(void* buffer, size_t bytes, asset_file file);
int asset_seek(asset_file file, int64_t offset, int origin);
int64_t asset_tell(asset_file file);
int asset_eof(asset_file file);
int asset_close(asset_file file);

// Reads a whole asset; false when it cannot be opened.
bool asset_read_all(const char* game_path, std::vector<uint8_t>& bytes);
