#include "archive/streams.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <new>
#include <string>

#include "archive/cache.h"
#include "archive/layer.h"
#include "archive/lookup.h"
#include "archive/lz.h"
#include "archive/memory_image.h"
#include "archive/plain_files.h"

namespace {

constexpr size_t inner_path_bytes = 1536;

// The open-file table. Open and close change it under the layer lock; the
// other operations find their slot without the lock, so the slots are
// atomic and a slot's record stays alive until its close.
class open_file_table {
 public:
  ~open_file_table() {
    for (auto& slot : slots_) delete slot.exchange(nullptr);
  }
  OpenFileSlot* get(int slot) const { return slots_[slot].load(std::memory_order_acquire); }
  int first_empty() const {
    for (int slot = 0; slot < archive_open_file_slots; ++slot) {
      if (!get(slot)) return slot;
    }
    return -1;
  }
  void put(int slot, std::unique_ptr<OpenFileSlot> record) {
    slots_[slot].store(record.release(), std::memory_order_release);
    ++count_;
  }
  void free(int slot) {
    delete slots_[slot].exchange(nullptr, std::memory_order_acq_rel);
    --count_;
  }
  int count() const { return count_; }

 private:
  std::array<std::atomic<OpenFileSlot*>, archive_open_file_slots> slots_{};
  int count_ = 0;
};

open_file_table& open_files() {
  static open_file_table table;
  return table;
}

OpenFileSlot* slot_of(kit_file file) {
  const uint64_t value = static_cast<uint64_t>(file);
  if ((value >> 32) != 0 || (value & archive_handle_bits) != archive_handle_bits) return nullptr;
  const uint64_t slot = value & ~uint64_t{archive_handle_bits};
  if (slot >= archive_open_file_slots) return nullptr;
  return open_files().get(static_cast<int>(slot));
}

void wait_idle(ArchiveStream& stream) {
  while (archive_stream_idle(stream) == 0) archive_sleep_ms(1);
}

// The decoded copies of one thread take turns in two buffers, the caller's
// and this spare, so a decode writes into memory that is already in use
// rather than fresh. A spare larger than an asset is not kept.
asset_buffer& spare_buffer() {
  thread_local asset_buffer spare;
  return spare;
}

void keep_as_spare(asset_buffer&& buffer) {
  constexpr size_t kept_spare_bytes = size_t{1} << 20;
  if (buffer.capacity() <= kept_spare_bytes && buffer.capacity() > spare_buffer().capacity()) {
    spare_buffer() = std::move(buffer);
  }
  buffer = {};
}

// Decodes the stored bytes of a compressed file into `data`, descrambling
// them as they are read when they are still scrambled. A damaged block (one
// that stops early, or decodes to another length) gives false.
bool decode_into(ArchiveStream& stream, const uint8_t* block, uint64_t block_bytes, bool scrambled) {
  const ArchiveState& archive = *stream.archive;
  const uint64_t position = archive_data_xor_position(archive, stream.entry, 0);
  ArchiveLzHeader header;
  const bool readable =
      scrambled ? archive_lz_read_scrambled_header(block, block_bytes, position, archive.key, header)
                : archive_lz_read_header(block, block_bytes, header);
  if (!readable || header.decompressed_size != stream.entry.size || header.block_size > block_bytes) {
    return false;
  }
  if (stream.entry.size == 0) return true;
  ArchiveLzResult result;
  if (scrambled) {
    archive_lz_decode_scrambled(block, block_bytes, position, archive.key, stream.data.data(),
                                stream.data.size(), &result);
  } else {
    archive_lz_decode(block, block_bytes, stream.data.data(), stream.data.size(), &result);
  }
  return result.complete && result.produced == stream.entry.size;
}

// Decodes the stored bytes of a compressed file read into `compressed`.
bool descramble_and_decode(ArchiveStream& stream) {
  return decode_into(stream, stream.compressed.data(), stream.compressed.size(), true);
}

// The archive file's bytes [begin, begin + length) where they lie in its
// mapping, or null. A file cut since it was mapped is read, not mapped: its
// lost pages would fault.
const uint8_t* mapped_bytes(ArchiveState& archive, uint64_t begin, uint64_t length) {
  if (!archive.map_tried) {
    archive.map_tried = true;
    archive.mapped = plain_map(archive.file);
  }
  if (!archive.mapped.bytes || begin + length > archive.mapped.size) return nullptr;
  const int64_t now = plain_file_size(archive.file);
  if (now < 0 || static_cast<uint64_t>(now) < begin + length) return nullptr;
  return archive.mapped.bytes + begin;
}

// Reads the stored bytes of a compressed file and decodes them. A block of
// asset size is read into a buffer kept for the next file on this thread;
// a larger one into a buffer of its own, so no thread keeps a large one.
bool read_and_decode(ArchiveStream& stream, uint64_t begin, uint64_t stored) {
  constexpr uint64_t kept_block_bytes = uint64_t{1} << 20;
  thread_local asset_buffer kept;
  asset_buffer own;
  asset_buffer& block = stored <= kept_block_bytes ? kept : own;
  try {
    if (block.size() < stored) block.resize(stored);
  } catch (const std::bad_alloc&) {
    return false;
  }
  const uint64_t got = plain_file_read_at(block.data(), stored, begin, stream.archive->file);
  return got == stored && decode_into(stream, block.data(), stored, true);
}

// A compressed file whose block fails after an asynchronous read reads as empty.
void finish_compressed_read(ArchiveStream& stream) {
  if (!descramble_and_decode(stream)) {
    stream.data.clear();
    stream.entry.size = 0;
  }
  stream.compressed = {};
}

}  // namespace

int archive_stream_idle(ArchiveStream& stream) {
  if (stream.pending == 0) return 1;
  if (stream.archive->file != 0 && plain_file_idle(stream.archive->file) == 0) return 0;
  ArchiveState& archive = *stream.archive;
  if (stream.pending == 1) {
    finish_compressed_read(stream);
  } else {
    const uint64_t offset = stream.pending_file_position - archive_data_offset(archive, stream.entry);
    archive_xor(stream.pending_destination, stream.pending_size,
                archive_data_xor_position(archive, stream.entry, offset), archive.key);
    stream.pending_destination = nullptr;
  }
  stream.pending = 0;
  return 1;
}

int archive_stream_open(ArchiveStream& stream, ArchiveState& archive, std::string_view inner_path,
                        int async) {
  archive_wait_whole_load(archive);
  stream = ArchiveStream{};
  stream.archive = &archive;
  stream.async = async != 0;
  auto entry = archive_find_entry(archive, inner_path);
  if (!entry) return -1;
  stream.entry = *entry;
  const uint64_t begin = archive_data_offset(archive, stream.entry);
  const uint64_t stored = stream.entry.stored_size();
  if (begin > archive.archive_size || archive.archive_size - begin < stored) return -1;
  if (!stream.entry.compressed) return 0;

  try {
    // Both are written whole (by the read and the decoder) before any read.
    stream.data = std::move(spare_buffer());
    spare_buffer() = {};
    stream.data.resize(stream.entry.size);
    if (!archive.in_memory && stream.async) stream.compressed.resize(stored);
  } catch (const std::bad_alloc&) {
    stream = ArchiveStream{};
    return -1;
  }
  stream.decoded = true;
  bool sound = true;
  if (archive.in_memory) {
    sound = decode_into(stream, archive.image() + begin, stored, archive.image_scrambled);
  } else if (stream.async) {
    stream.pending_file_position = begin;
    const uint64_t got = plain_file_read_at(stream.compressed.data(), stored, begin, archive.file);
    stream.compressed.resize(got);
    stream.pending = 1;
    return 0;
  } else if (const uint8_t* block = mapped_bytes(archive, begin, stored)) {
    sound = decode_into(stream, block, stored, true);
  } else {
    sound = read_and_decode(stream, begin, stored);
  }
  if (!sound) {
    stream = ArchiveStream{};
    return -1;
  }
  return 0;
}

uint64_t archive_stream_read(ArchiveStream& stream, void* buffer, uint64_t bytes) {
  wait_idle(stream);
  if (stream.at_end) return 0;
  if (stream.position >= stream.entry.size) {
    stream.at_end = true;
    return 0;
  }
  bytes = std::min(bytes, stream.entry.size - stream.position);
  ArchiveState& archive = *stream.archive;
  auto* out = static_cast<uint8_t*>(buffer);
  if (stream.decoded) {
    std::copy_n(stream.data.data() + stream.position, bytes, out);
  } else if (archive.in_memory) {
    const uint64_t from = archive_data_offset(archive, stream.entry) + stream.position;
    std::copy_n(archive.image() + from, bytes, out);
    if (archive.image_scrambled) {
      archive_xor(out, bytes, archive_data_xor_position(archive, stream.entry, stream.position),
                  archive.key);
    }
  } else {
    const uint64_t from = archive_data_offset(archive, stream.entry) + stream.position;
    stream.pending_file_position = from;
    if (stream.async) {
      bytes = plain_file_read_at(out, bytes, from, archive.file);
      stream.pending = 2;
      stream.pending_destination = out;
      stream.pending_size = bytes;
    } else {
      // A short read (a file cut after it was opened) reports what it got.
      bytes = archive_read_xor_at(out, bytes, archive.file, from, archive.key,
                                  archive_data_xor_position(archive, stream.entry, stream.position));
    }
  }
  stream.at_end = false;
  stream.position += bytes;
  return bytes;
}

int archive_stream_seek(ArchiveStream& stream, int64_t offset, int whence) {
  wait_idle(stream);
  const int64_t size = static_cast<int64_t>(std::min<uint64_t>(stream.entry.size, INT64_MAX));
  int64_t base = 0;
  if (whence == 1) base = static_cast<int64_t>(stream.position);
  if (whence == 2) base = size;
  int64_t target = 0;
  if (__builtin_add_overflow(base, offset, &target)) target = offset < 0 ? 0 : size;
  stream.position = static_cast<uint64_t>(std::clamp<int64_t>(target, 0, size));
  stream.at_end = false;
  return 0;
}

int64_t archive_stream_tell(ArchiveStream& stream) {
  wait_idle(stream);
  return static_cast<int64_t>(stream.position);
}

int archive_stream_eof(ArchiveStream& stream) {
  wait_idle(stream);
  return stream.at_end ? -1 : 0;
}

int archive_stream_close(ArchiveStream& stream) {
  if (stream.archive) wait_idle(stream);
  keep_as_spare(std::move(stream.data));
  stream = ArchiveStream{};
  return 0;
}

namespace {

// The file from the archive of its folder, when one holds it.
bool open_in_archive(const char16_t* path, int async, OpenFileSlot& record) {
  int index = -1;
  std::string inner;
  if (resolve_archive_path(path, index, &inner, inner_path_bytes) != 0) return false;
  if (archive_stream_open(record.stream, *archive_cache_state(index), inner, async) != 0) {
    archive_drop_use(index);
    return false;
  }
  record.in_archive = true;
  record.archive_index = index;
  return true;
}

}  // namespace

kit_file archive_file_open(const char16_t* path, int mode, int /*one*/, int async) {
  archive_layer_ensure_initialised();
  std::lock_guard guard(archive_layer_lock());
  auto& table = open_files();
  if (table.count() >= archive_open_file_slots) {
    archive_log_write(u"同時に開けるファイルの数が限界を超えました\n");
    return 0;
  }
  const int slot = table.first_empty();
  std::unique_ptr<OpenFileSlot> record(new (std::nothrow) OpenFileSlot);
  if (slot < 0 || !record) {
    archive_log_write(u"ファイルの情報を格納するメモリの確保に失敗しました\n");
    return 0;
  }

  auto serve = [&](std::unique_ptr<OpenFileSlot> served) {
    table.put(slot, std::move(served));
    return static_cast<kit_file>(archive_handle_bits | static_cast<uint32_t>(slot));
  };
  if (open_in_archive(path, async, *record)) return serve(std::move(record));

  bool out_of_descriptors = false;
  kit_file loose = plain_file_open_status(path, &out_of_descriptors);
  if (loose == 0 && out_of_descriptors) {
    // Idle cached archives hold descriptors; give them back and try once more.
    archive_close_unused();
    loose = plain_file_open(path, mode, 1, async);
  }
  if (loose == 0) {
    // A folder remembered without an archive may have got one since.
    if (archive_forget_absent_archives() && open_in_archive(path, async, *record)) {
      return serve(std::move(record));
    }
    return 0;
  }
  record->in_archive = false;
  record->plain_handle = loose;
  return serve(std::move(record));
}

int archive_file_close(kit_file file) {
  std::lock_guard guard(archive_layer_lock());
  OpenFileSlot* record = slot_of(file);
  if (!record) return -1;
  if (record->in_archive) {
    archive_drop_use(record->archive_index);
    archive_stream_close(record->stream);
  } else {
    plain_file_close(record->plain_handle);
  }
  open_files().free(static_cast<int>(static_cast<uint64_t>(file) & ~uint64_t{archive_handle_bits}));
  return 0;
}

int64_t archive_file_read(void* buffer, uint64_t item_size, uint64_t item_count, kit_file file) {
  OpenFileSlot* record = slot_of(file);
  if (!record) return -1;
  if (!record->in_archive) return plain_file_read(buffer, item_size, item_count, record->plain_handle);
  if (item_size == 0) return 0;
  uint64_t bytes = 0;
  if (__builtin_mul_overflow(item_size, item_count, &bytes)) bytes = ~uint64_t{0};
  return static_cast<int64_t>(archive_stream_read(record->stream, buffer, bytes) / item_size);
}

int archive_file_seek(kit_file file, int64_t offset, int whence) {
  OpenFileSlot* record = slot_of(file);
  if (!record) return -1;
  return record->in_archive ? archive_stream_seek(record->stream, offset, whence)
                            : plain_file_seek(record->plain_handle, offset, whence);
}

int64_t archive_file_tell(kit_file file) {
  OpenFileSlot* record = slot_of(file);
  if (!record) return -1;
  return record->in_archive ? archive_stream_tell(record->stream) : plain_file_tell(record->plain_handle);
}

int archive_file_eof(kit_file file) {
  OpenFileSlot* record = slot_of(file);
  if (!record) return -1;
  return record->in_archive ? archive_stream_eof(record->stream) : plain_file_eof(record->plain_handle);
}

int archive_file_idle(kit_file file) {
  OpenFileSlot* record = slot_of(file);
  if (!record) return -1;
  return record->in_archive ? archive_stream_idle(record->stream) : plain_file_idle(record->plain_handle);
}

bool archive_file_take_contents(kit_file file, asset_buffer& bytes) {
  OpenFileSlot* record = slot_of(file);
  if (!record || !record->in_archive) return false;
  ArchiveStream& stream = record->stream;
  wait_idle(stream);
  if (!stream.decoded || stream.position != 0 || stream.at_end ||
      stream.data.size() != stream.entry.size) {
    return false;
  }
  // The caller's old buffer comes back to be the next decode's.
  std::swap(bytes, stream.data);
  stream.data.clear();
  // What is left of the file is nothing, and nothing more to give.
  stream.decoded = false;
  stream.entry.size = 0;
  stream.position = 0;
  return true;
}

int archive_open_file_count() {
  std::lock_guard guard(archive_layer_lock());
  return open_files().count();
}

bool archive_file_in_archive(kit_file file) {
  OpenFileSlot* record = slot_of(file);
  return record && record->in_archive;
}
