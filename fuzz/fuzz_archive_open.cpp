// libFuzzer target: opening and reading an archive in every mode. The input
// is an archive as it reads after descrambling; the harness scrambles it
// with the second-chance key, under which any byte layout can be read.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "archive/archive_key.h"
#include "archive/cache.h"
#include "archive/code_page.h"
#include "archive/lookup.h"
#include "archive/memory_image.h"
#include "archive/search.h"
#include "archive/streams.h"
#include "fuzz/workdir.h"

namespace {

constexpr int max_files = 32;

// Inner paths of the files below the root, by their key names.
void collect(const ArchiveState& state, uint64_t dir_offset, const std::string& prefix,
             std::vector<std::string>& paths, int depth) {
  const ArchiveTables tables = state.tables();
  ArchiveDirRecord dir;
  if (depth > 8 || !tables.dir_record(dir_offset, dir)) return;
  for (uint64_t i = 0; i < dir.entry_count && paths.size() < max_files; ++i) {
    ArchiveFileEntry entry;
    ArchiveNameView name;
    if (!tables.dir_entry(dir, i, entry) || !tables.name(entry.name_offset, name)) return;
    std::string key(reinterpret_cast<const char*>(name.key_name), size_t{name.key_units} * 4);
    key.resize(std::strlen(key.c_str()));
    if (entry.is_directory()) {
      collect(state, entry.data_offset, prefix + key + "/", paths, depth + 1);
    } else {
      paths.push_back(prefix + key);
    }
  }
}

void read_files(ArchiveState& state) {
  std::vector<std::string> paths;
  collect(state, 0, "", paths, 0);
  std::vector<uint8_t> buffer(4096);
  for (const auto& path : paths) {
    ArchiveStream stream;
    if (archive_stream_open(stream, state, path, 0) != 0) continue;
    for (int i = 0; i < 64 && archive_stream_read(stream, buffer.data(), buffer.size()) != 0; ++i) {
    }
    archive_stream_seek(stream, -3, 2);
    archive_stream_read(stream, buffer.data(), buffer.size());
    archive_stream_eof(stream);
    archive_stream_close(stream);
  }
  KitFileInfo info;
  if (auto search = archive_dir_find_first(state, "*", &info)) {
    for (int i = 0; i < 64 && archive_dir_find_next(*search, &info) == 0; ++i) ++search->index;
  }
}

// In the private folder, which goes at exit with the file in it.
std::string scratch_path() {
  static const std::string path = (fuzz_workdir::made().folder / "scratch.hal").string();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> image(data, data + size);
  for (auto& byte : image) byte ^= archive_second_chance_fill;
  const std::vector<uint8_t> original = image;

  for (int mode = 0; mode < 3; ++mode) {
    ArchiveState state;
    const int copy = mode == 0;
    const int keep = mode == 2;
    if (archive_open_memory(state, image.data(), image.size(), copy, keep, archive_key_string, nullptr) == 0) {
      read_files(state);
      archive_state_close(state);
    }
    // Whatever happened, the caller's bytes come back as given.
    if (image != original) std::abort();
  }

  {
    std::ofstream out(scratch_path(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  }
  const std::u16string path = utf8_to_utf16(scratch_path());
  ArchiveState on_demand;
  if (archive_open_file(on_demand, path.c_str(), archive_key_string) == 0) {
    read_files(on_demand);
    archive_release(on_demand);
  }
  ArchiveState whole;
  if (archive_open_file_whole(whole, path.c_str(), archive_key_string, 1) == 0) {
    read_files(whole);
    archive_state_close(whole);
  }
  return 0;
}
