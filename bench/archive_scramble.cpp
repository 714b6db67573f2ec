// Descrambling against a plain copy of the same bytes.
#include <cstring>
#include <vector>

#include "archive/archive_key.h"
#include "archive/format.h"
#include "bench/archive_bench_ratio.h"

namespace {

// 256 * 1024 = 262144 bytes.
constexpr size_t buffer_bytes = 256 * 1024;  // an asset-sized read

void BM_archive_xor(benchmark::State& state) {
  // Zeroed first, then filled by the schedule from the key string before any timing.
  archive_key key{};
  archive_key_schedule(archive_key_string, key);
  // The same buffer is processed in place on every iteration, with the same arguments each time.
  std::vector<uint8_t> bytes(buffer_bytes, 0x5A);
  for (auto _ : state) {
    archive_xor(bytes.data(), bytes.size(), 7, key);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buffer_bytes));
}
BENCHMARK(BM_archive_xor);

void BM_memcpy(benchmark::State& state) {
  std::vector<uint8_t> from(buffer_bytes, 0x5A);
  std::vector<uint8_t> to(buffer_bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size());
    benchmark::DoNotOptimize(to.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buffer_bytes));
}
BENCHMARK(BM_memcpy);

}  // namespace

int main(int argc, char** argv) {
  // The goal allows descrambling to take at most twice as long as a memcpy of the same 256 KiB.
  return run_with_ratios(argc, argv, {{"scramble vs memcpy", "BM_archive_xor", "BM_memcpy", 2.0}});
}
