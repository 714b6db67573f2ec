#include "platform/asset_io.h"

#include <atomic>

#include "platform/files.h"

namespace {

const asset_stream_source plain_source{
    plain_open, plain_read, plain_seek, plain_tell, plain_eof, plain_close,
};

std::atomic<const asset_stream_source*> installed{&plain_source};

const asset_stream_source& source() { return *installed.load(); }

}  // namespace

void set_asset_stream_source(const asset_stream_source* replacement) {
  installed.store(replacement ? replacement : &plain_source);
}

asset_file asset_open(const char* game_path) { return source().open(game_path); }
size_t asset_read(void* buffer, size_t bytes, asset_file file) {
  return source().read(buffer, bytes, file);
}
int asset_seek(asset_file file, int64_t offset, int origin) {
  return source().seek(file, offset, origin);
}
int64_t asset_tell(asset_file file) { return source().tell(file); }
int asset_eof(asset_file file) { return source().eof(file); }
int asset_close(asset_file file) { return source().close(file); }

bool asset_read_all(const char* game_path, std::vector<uint8_t>& bytes) {
  bytes.clear();
  asset_file file = asset_open(game_path);
  if (file == 0) return false;
  uint8_t chunk[65536];
  for (;;) {
    size_t got = asset_read(chunk, sizeof chunk, file);
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  asset_close(file);
  return true;
}
