// Runs the registered benchmarks and prints how two of them compare:
// the time per iteration of one divided by the other's.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class archive_ratio_reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double time_of(const std::string& name) const {
    auto it = times_.find(name);
    return it == times_.end() ? 0.0 : it->second;
  }

 private:
  std::map<std::string, double> times_;
};

// (label, measured, reference, goal): goal is the largest ratio of measured
// to reference time that meets the target; 0 prints the ratio alone.
struct archive_ratio {
  const char* label;
  const char* measured;
  const char* reference;
  double goal;
};

inline int run_with_ratios(int argc, char** argv, const std::vector<archive_ratio>& ratios) {
  benchmark::Initialize(&argc, argv);
  archive_ratio_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto& ratio : ratios) {
    const double measured = reporter.time_of(ratio.measured);
    const double reference = reporter.time_of(ratio.reference);
    if (measured <= 0 || reference <= 0) continue;
    const double value = measured / reference;
    if (ratio.goal <= 0) {
      std::printf("ratio %s: %.2f (time of %s / %s)\n", ratio.label, value, ratio.measured, ratio.reference);
      continue;
    }
    std::printf("ratio %s: %.2f (time of %s / %s; goal at most %.2f: %s)\n", ratio.label, value,
                ratio.measured, ratio.reference, ratio.goal, value <= ratio.goal ? "met" : "missed");
  }
  benchmark::Shutdown();
  return 0;
}
