// The real game's start-up on the placeholder set, headless: every picture,
// font and sound loaded, the first title frame drawn and flipped, then the
// shutdown. Beside it the kit's own start and shutdown alone, which is what
// a unit test pays for each fresh kit.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/game_main.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tools/lib/placeholder_assets.h"

namespace {

const std::filesystem::path& game_folder() {
  static const std::filesystem::path made = [] {
    char name[] = "/tmp/qm-bench-start-XXXXXX";
    if (!mkdtemp(name)) std::abort();
    std::string error;
    if (!placeholder::write_assets(name, placeholder::options{}, nullptr, &error)) {
      std::fprintf(stderr, "placeholder set: %s\n", error.c_str());
      std::abort();
    }
    return std::filesystem::path(name);
  }();
  return made;
}

headless::options one_frame() {
  headless::options opts;
  opts.out_dir = game_folder().string();
  opts.max_flips = 1;
  return opts;
}

void BM_start_up_to_first_title_frame(benchmark::State& state) {
  std::filesystem::current_path(game_folder());
  for (auto _ : state) {
    headless::enable(one_frame());
    if (game_main() != 0) state.SkipWithError("the game did not start");
    if (headless::flips() != 1) state.SkipWithError("no title frame");
    headless::disable();
  }
}
BENCHMARK(BM_start_up_to_first_title_frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_kit_start_and_shutdown(benchmark::State& state) {
  std::filesystem::current_path(game_folder());
  for (auto _ : state) {
    headless::enable(one_frame());
    if (kit_start() != 0) state.SkipWithError("the kit did not start");
    kit_shutdown();
    headless::disable();
  }
}
BENCHMARK(BM_kit_start_and_shutdown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(game_folder(), ignored);
  return 0;
}
