#include "platform/asset_io.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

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

namespace {

// The asset's length, the stream left at its start; -1 when it cannot tell.
int64_t length_of(asset_file file) {
  if (asset_seek(file, 0, SEEK_END) != 0) return -1;
  const int64_t length = asset_tell(file);
  if (asset_seek(file, 0, SEEK_SET) != 0) return -1;
  return length;
}

// Reads into bytes[filled, size) until it is full or the stream ends.
template <typename Bytes>
size_t read_into(Bytes& bytes, size_t filled, asset_file file) {
  while (filled < bytes.size()) {
    const size_t got = asset_read(bytes.data() + filled, bytes.size() - filled, file);
    if (got == 0) break;
    filled += got;
  }
  return filled;
}

// Moves what the open file already holds in memory into bytes, where the
// source can.
bool take_contents(asset_file file, asset_buffer& bytes) {
  return source().take_contents && source().take_contents(file, bytes);
}
bool take_contents(asset_file, std::vector<uint8_t>&) { return false; }

template <typename Bytes>
bool read_whole(const char* game_path, Bytes& bytes) {
  bytes.clear();
  const asset_file file = asset_open(game_path);
  if (file == 0) return false;
  if (take_contents(file, bytes)) {
    asset_close(file);
    return true;
  }
  size_t filled = 0;
  const int64_t length = length_of(file);
  if (length >= 0) {
    bytes.resize(static_cast<size_t>(length));
    filled = read_into(bytes, 0, file);
  } else {
    // A stream that cannot tell its length is read in growing steps.
    constexpr size_t first_step = 65536;
    for (;;) {
      bytes.resize(std::max(first_step, bytes.size() * 2));
      const size_t before = filled;
      filled = read_into(bytes, filled, file);
      if (filled < bytes.size() || filled == before) break;
    }
  }
  bytes.resize(filled);
  asset_close(file);
  return true;
}

}  // namespace

bool asset_read_all(const char* game_path, asset_buffer& bytes) {
  return read_whole(game_path, bytes);
}

bool asset_read_all(const char* game_path, std::vector<uint8_t>& bytes) {
  return read_whole(game_path, bytes);
}
