// The LZ decoder's output rate against zlib's inflate of the same data and
// against a plain copy of the decoded size.
#include <zlib.h>

#include <cstring>
#include <vector>

#include "archive/lz.h"
#include "bench/archive_bench_ratio.h"
#include "tools/lib/lz_encoder.h"

namespace {

// Asset-like compressible data: runs of repeated rows with some noise, as
// flat-coloured pictures and tables give.
const std::vector<uint8_t>& original() {
  // The data is built once, on the first call, and shared by all three benchmarks. The fixed seed
  // makes it identical on every run. The loop ends once the size reaches 4 MiB (4u << 20 = 4194304
  // bytes), so it may overshoot by the last run, copy and noise.
  static const std::vector<uint8_t> data = [] {
    std::vector<uint8_t> bytes;
    uint32_t state = 12345;
    while (bytes.size() < (4u << 20)) {
      // One linear congruential step per round. Each choice below takes a different bit range of
      // the same state.
      state = state * 1664525u + 1013904223u;
      // (state >> 24) % 200 is 0 to 199, so runs are 16 to 215 bytes long.
      const size_t run = 16 + (state >> 24) % 200;
      const uint8_t value = static_cast<uint8_t>(state >> 8);
      // The bool adds 1 to every fourth byte, so a value of 10 gives 11, 10, 10, 10, 11, and so
      // on.
      for (size_t i = 0; i < run; ++i) bytes.push_back(static_cast<uint8_t>(value + (i % 4 == 0)));
      // Back-references only start once there are more than 4096 bytes, so from = size - 1 -
      // (state % 4000) never falls below zero.
      if ((state >> 16) % 3 == 0 && bytes.size() > 4096) {
        const size_t from = bytes.size() - 1 - (state % 4000);
        for (size_t i = 0; i < 300; ++i) bytes.push_back(bytes[from + i]);
      }
      for (size_t i = 0; i < (state >> 20) % 8; ++i) bytes.push_back(static_cast<uint8_t>(state >> (i % 24)));
    }
    return bytes;
  }();
  return data;
}

const std::vector<uint8_t>& lz_block() {
  // Encoded once, outside any timed loop, so only decoding is measured.
  static const std::vector<uint8_t> block = pack::lz_encode(original());
  return block;
}

const std::vector<uint8_t>& zlib_stream() {
  static const std::vector<uint8_t> stream = [] {
    // compressBound gives a worst-case size so compress2 cannot run short. compress2 then writes
    // the real length back, and resize trims the vector to it.
    uLongf length = compressBound(original().size());
    std::vector<uint8_t> out(length);
    compress2(out.data(), &length, original().data(), original().size(), 6);
    out.resize(length);
    return out;
  }();
  return stream;
}

void BM_archive_lz_decode(benchmark::State& state) {
  // Allocated before the loop so allocation is not part of the timing.
  std::vector<uint8_t> output(original().size());
  for (auto _ : state) {
    archive_lz_decode(lz_block().data(), lz_block().size(), output.data(), output.size());
    benchmark::DoNotOptimize(output.data());
  }
  // Counting decoded bytes, not compressed ones, puts all three rates on the same footing.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * original().size()));
  // Shows the compressed block as a percentage of the original size.
  state.counters["compressed_%"] = 100.0 * lz_block().size() / original().size();
}
BENCHMARK(BM_archive_lz_decode);

void BM_zlib_inflate(benchmark::State& state) {
  std::vector<uint8_t> output(original().size());
  for (auto _ : state) {
    // Reset every pass because uncompress overwrites length with the size it produced.
    uLongf length = output.size();
    uncompress(output.data(), &length, zlib_stream().data(), zlib_stream().size());
    benchmark::DoNotOptimize(output.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * original().size()));
  state.counters["compressed_%"] = 100.0 * zlib_stream().size() / original().size();
}
BENCHMARK(BM_zlib_inflate);

void BM_memcpy_decoded_size(benchmark::State& state) {
  std::vector<uint8_t> output(original().size());
  for (auto _ : state) {
    std::memcpy(output.data(), original().data(), output.size());
    benchmark::DoNotOptimize(output.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * original().size()));
}
BENCHMARK(BM_memcpy_decoded_size);

}  // namespace

int main(int argc, char** argv) {
  // A goal of 1.0 means the LZ decode must take no longer than inflate. A goal of 0 only prints
  // the memcpy ratio.
  return run_with_ratios(argc, argv,
                         {{"decode vs inflate", "BM_archive_lz_decode", "BM_zlib_inflate", 1.0},
                          {"decode vs memcpy", "BM_archive_lz_decode", "BM_memcpy_decoded_size", 0}});
}
