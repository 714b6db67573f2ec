// How the platform opens asset files (images, sounds, music): through a
// stream source that the archive layer installs, or plain files otherwise.
// The music is read from the mixer's own thread, so a source must be safe to
// call from two threads at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

using asset_file = int64_t;  // 0 is never a valid file

// An allocator whose elements start uninitialised (value-initialising
// ones, as resize does, is left out): for buffers that are always written
// before they are read.
template <typename T>
struct for_overwrite_allocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = for_overwrite_allocator<U>;
  };
  for_overwrite_allocator() = default;
  template <typename U>
  for_overwrite_allocator(const for_overwrite_allocator<U>&) noexcept {}
  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

// Bytes that a read fills: growing it does not zero-fill first.
using asset_buffer = std::vector<uint8_t, for_overwrite_allocator<uint8_t>>;

struct asset_stream_source {
  asset_file (*open)(const char* game_path) = nullptr;
  size_t (*read)(void* buffer, size_t bytes, asset_file file) = nullptr;
  int (*seek)(asset_file file, int64_t offset, int origin) = nullptr;
  int64_t (*tell)(asset_file file) = nullptr;
  int (*eof)(asset_file file) = nullptr;
  int (*close)(asset_file file) = nullptr;
  // May be null. When an open file's whole contents already lie in memory
  // (decompressed at its open) and nothing was read yet, moves them into
  // bytes and returns true; the file then reads as ended.
  bool (*take_contents)(asset_file file, asset_buffer& bytes) = nullptr;
};

// Installs the source (nullptr returns to plain files). Call before loading.
void set_asset_stream_source(const asset_stream_source* source);

asset_file asset_open(const char* game_path);
size_t asset_read(void* buffer, size_t bytes, asset_file file);
int asset_seek(asset_file file, int64_t offset, int origin);
int64_t asset_tell(asset_file file);
int asset_eof(asset_file file);
int asset_close(asset_file file);

// Reads a whole asset, in one read of its length when the stream can tell
// it (or taking what its open already decompressed); false when it cannot
// be opened.
bool asset_read_all(const char* game_path, asset_buffer& bytes);
bool asset_read_all(const char* game_path, std::vector<uint8_t>& bytes);
