// Helpers for the core tests that need the platform or a whole run of the
// game: a scratch working directory (optionally with the placeholder assets
// linked in), a headless kit kept for the length of a test, and one call
// that plays game_main headless on an input script.
#pragma once

#include <string>
#include <vector>

#include "platform/headless.h"

namespace headless_game {

// The placeholder asset set, made once for every test process of the build.
const std::string& placeholder_assets();

// A fresh working directory for one test; the old one comes back afterwards.
class scoped_workdir {
 public:
  explicit scoped_workdir(bool link_assets = true);
  ~scoped_workdir();
  scoped_workdir(const scoped_workdir&) = delete;
  scoped_workdir& operator=(const scoped_workdir&) = delete;

  const std::string& path() const { return dir_; }
  void write_file(const std::string& name, const std::string& text) const;
  std::string read_file(const std::string& name) const;

 private:
  std::string previous_;
  std::string dir_;
};

// The kit started headless for one test and shut down at its end.
class scoped_kit {
 public:
  explicit scoped_kit(const headless::options& opts = no_raster_options());
  ~scoped_kit();
  scoped_kit(const scoped_kit&) = delete;
  scoped_kit& operator=(const scoped_kit&) = delete;

  bool started() const { return started_; }
  static headless::options no_raster_options();

 private:
  bool started_ = false;
};

struct run_result {
  int result = 0;
  int flips = 0;
  std::string exit;
  std::vector<std::string> sound_log;
};

struct run_request {
  std::string script;
  int max_flips = 600;
  bool no_raster = true;
  std::vector<int> shots;
};

// Plays game_main headless in the current directory.
run_result play(const run_request& request);
// The same without raster or saved frames.
run_result play(const std::string& script, int max_flips);

// True when the log holds the line "FLIP text".
bool logged(const std::vector<std::string>& log, int flip, const std::string& text);
// The flip of the first line whose text (after the flip) is text, -1 if none.
int first_flip_of(const std::vector<std::string>& log, const std::string& text);

}  // namespace headless_game
