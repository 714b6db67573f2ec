// Opening and reading 426 asset-sized files from archives against the same
// files loose, both through the platform's asset streams.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "archive/archive_key.h"
#include "archive/lz.h"
#include "bench/archive_bench_ratio.h"
#include "platform/asset_io.h"
#include "tools/lib/archive_writer.h"

namespace {

// 311 pictures plus 115 sounds gives the 426 files read per pass.
constexpr int picture_count = 311;
constexpr int sound_count = 115;

struct asset_tree {
  std::filesystem::path archives;  // holds Image.hal and Sound.hal
  std::filesystem::path loose;     // holds the folders Image and Sound
  // Backslash-separated names as passed to asset_read_all; the loose files themselves are written
  // with forward slashes.
  std::vector<std::string> names;
};

// The bytes alternate in 512-byte blocks. Bytes 0 to 511 are flat (i / 4096, so 0), bytes 512 to
// 1023 are noise, and so on.
std::vector<uint8_t> asset_bytes(size_t size, uint32_t seed) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) {
    seed = seed * 1664525u + 1013904223u;
    // Half noise (as compressed pictures and sound are), half flat runs.
    bytes[i] = (i / 512) % 2 ? static_cast<uint8_t>(seed >> 24) : static_cast<uint8_t>(i / 4096);
  }
  return bytes;
}

void write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  // The Image and Sound folders do not exist yet on the first write.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const asset_tree& tree() {
  static const asset_tree made = [] {
    asset_tree t;
    // mkdtemp replaces the XXXXXX in place, which needs the writable buffer from data(). Without a
    // folder nothing can be benchmarked, so failure aborts.
    std::string templ = (std::filesystem::temp_directory_path() / "qm-bench-XXXXXX").string();
    if (!::mkdtemp(templ.data())) std::abort();
    t.archives = std::filesystem::path(templ) / "packed";
    t.loose = std::filesystem::path(templ) / "loose";
    for (int i = 0; i < picture_count + sound_count; ++i) {
      const bool picture = i < picture_count;
      const std::string name = picture ? "Image/pic" + std::to_string(i) + ".png"
                                       : "Sound/se" + std::to_string(i) + ".wav";
      // Pictures range from 4000 to 123999 bytes and sounds from 20000 to 219999. For example, i =
      // 1 gives 4000 + 7919 = 11919.
      const size_t size = picture ? 4000 + (i * 7919) % 120000 : 20000 + (i * 104729) % 200000;
      write_file(t.loose / name, asset_bytes(size, static_cast<uint32_t>(i)));
      t.names.push_back(picture ? "Image\\pic" + std::to_string(i) + ".png"
                                : "Sound\\se" + std::to_string(i) + ".wav");
    }
    std::filesystem::create_directories(t.archives);
    // Each loose folder is packed into one archive named after it, Image.hal and Sound.hal.
    for (const char* folder : {"Image", "Sound"}) {
      pack::write_archive_file((t.archives / (std::string(folder) + ".hal")).string(),
                               pack::collect_folder((t.loose / folder).string()), {});
    }
    return t;
  }();
  return made;
}

void read_every_asset(benchmark::State& state) {
  asset_buffer bytes;
  size_t total = 0;
  for (auto _ : state) {
    // Reset each pass so that, after the loop, total holds the bytes of one pass, which is then
    // multiplied by the iteration count.
    total = 0;
    for (const auto& name : tree().names) {
      if (!asset_read_all(name.c_str(), bytes)) state.SkipWithError("asset missing");
      total += bytes.size();
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * total));
}

void BM_assets_from_archives(benchmark::State& state) {
  // Called before read_every_asset, so building the tree on first use falls outside the timed
  // loop. The relative names resolve inside the archives folder.
  std::filesystem::current_path(tree().archives);
  set_use_archives(1);
  set_archive_extension("hal");
  set_archive_key(archive_key_string);
  read_every_asset(state);
}
BENCHMARK(BM_assets_from_archives)->Unit(benchmark::kMillisecond);

// The same with the literals copied 48 bytes at a time, as on processors
// without the 64-byte compress.
void BM_assets_from_archives_narrow_copy(benchmark::State& state) {
  // Restored afterwards so benchmarks that run later use the wide copy again.
  archive_lz_allow_wide_literals(false);
  BM_assets_from_archives(state);
  archive_lz_allow_wide_literals(true);
}
BENCHMARK(BM_assets_from_archives_narrow_copy)->Unit(benchmark::kMillisecond);

void BM_assets_loose(benchmark::State& state) {
  std::filesystem::current_path(tree().loose);
  set_asset_stream_source(nullptr);
  read_every_asset(state);
}
BENCHMARK(BM_assets_loose)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // A goal of 1.2 allows archive reads to take at most 20% longer than loose reads.
  const int status = run_with_ratios(
      argc, argv, {{"archive reads vs loose reads", "BM_assets_from_archives", "BM_assets_loose", 1.2},
       {"narrow copy vs loose reads", "BM_assets_from_archives_narrow_copy", "BM_assets_loose", 0}});
  std::error_code ignored;
  // Removes the whole mkdtemp folder, both trees included. If no benchmark ran, tree() builds the
  // folder here just to remove it.
  std::filesystem::remove_all(tree().archives.parent_path(), ignored);
  return status;
}
