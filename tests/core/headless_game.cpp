/*
 * Gives core tests a shared placeholder asset set, a throwaway working directory and a way to run
 * game_main headless. placeholder_assets builds the set once per process under an exclusive file
 * lock, and reuses an existing set while it is at least as new as the running test program.
 * scoped_workdir makes a fresh /tmp directory, links the set's Image and Sound folders into it and
 * changes into it. scoped_kit wraps kit_start and kit_shutdown in headless::enable and disable.
 * play turns headless mode on, resets field_map, runs the game in the current directory and copies
 * out flips, exit reason and sound log, which logged and first_flip_of then search.
 */
#include "core/headless_game.h"
#include "core/fieldmap.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/game_main.h"
#include "platform/platform.h"
#include "tools/lib/headless_runner.h"
#include "tools/lib/placeholder_assets.h"

namespace headless_game {
namespace {

// mkdtemp replaces the six trailing X's in place, so the string's own buffer is passed; the
// returned text is the path of the created directory.
std::string make_temp_dir(const std::string& pattern) {
  std::string text = pattern + "XXXXXX";
  if (mkdtemp(text.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return text;
}

// Uses lstat, so a symbolic link is unlinked rather than followed: removing a workdir drops its
// Image and Sound links without touching the shared set. Failures along the way are not reported.
void remove_tree(const std::string& path) {
  struct stat info{};
  if (lstat(path.c_str(), &info) != 0) return;
  if (S_ISDIR(info.st_mode)) {
    if (DIR* dir = opendir(path.c_str())) {
      while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") remove_tree(path + "/" + name);
      }
      closedir(dir);
    }
    rmdir(path.c_str());
  } else {
    unlink(path.c_str());
  }
}

// Falls back to "." when getcwd fails, for example on a path longer than the 4096-byte buffer.
std::string current_dir() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string(".");
}

// Held while one test process checks and makes the shared set, so that no
// process replaces a set another one is already reading.
class set_lock {
 public:
  // Blocks in flock until it holds the exclusive lock; if open fails, no lock is taken and the
  // caller goes on without one.
  explicit set_lock(const std::string& path)
      : fd_(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
    if (fd_ >= 0) flock(fd_, LOCK_EX);
  }
  // Closing the descriptor releases the flock.
  ~set_lock() {
    if (fd_ >= 0) close(fd_);
  }
  set_lock(const set_lock&) = delete;
  set_lock& operator=(const set_lock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace

const std::string& placeholder_assets() {
  // Made in a private folder and renamed into place, so test processes
  // running side by side never see half a set.
  // A set older than this test program may come from an older generator.
  static const std::string dir = [] {
    const std::string final_dir = std::string(QM_BINARY_DIR) + "/test-assets";
    const set_lock lock(final_dir + ".lock");
    struct stat set_info{};
    struct stat program_info{};
    // The Sound folder's time stands for the whole set: the set is reused only when that time is
    // at least the test program's (/proc/self/exe), or when the program's time can't be read.
    const bool have_set = stat((final_dir + "/Sound").c_str(), &set_info) == 0;
    const bool have_program = stat("/proc/self/exe", &program_info) == 0;
    if (have_set && (!have_program || set_info.st_mtime >= program_info.st_mtime)) {
      return final_dir;
    }
    const std::string scratch = make_temp_dir(final_dir + ".tmp");
    std::string error;
    if (!placeholder::write_assets(scratch, placeholder::options{}, nullptr, &error)) {
      remove_tree(scratch);
      throw std::runtime_error(error);
    }
    // The old set is first moved into a fresh side folder, because renaming a directory onto an
    // existing non-empty one fails; on the first run there is nothing to move and that rename
    // simply fails.
    const std::string aside = make_temp_dir(final_dir + ".old");
    std::rename(final_dir.c_str(), (aside + "/set").c_str());
    // If the new set can't be moved into place, the scratch copy is deleted and final_dir is still
    // returned.
    if (std::rename(scratch.c_str(), final_dir.c_str()) != 0) remove_tree(scratch);
    remove_tree(aside);
    return final_dir;
  }();
  return dir;
}

// previous_ is captured in the initialiser, before any chdir, so the destructor can return to the
// caller's directory.
scoped_workdir::scoped_workdir(bool link_assets) : previous_(current_dir()) {
  dir_ = make_temp_dir("/tmp/quillmere-core-");
  if (link_assets) {
    const std::string& assets = placeholder_assets();
    symlink((assets + "/Image").c_str(), (dir_ + "/Image").c_str());
    symlink((assets + "/Sound").c_str(), (dir_ + "/Sound").c_str());
  }
  if (chdir(dir_.c_str()) != 0) throw std::runtime_error("chdir failed");
}

scoped_workdir::~scoped_workdir() {
  // Leaves the directory before deleting it; a failed chdir is only reported through perror, and
  // the removal still runs.
  if (chdir(previous_.c_str()) != 0) std::perror("chdir");
  remove_tree(dir_);
}

void scoped_workdir::write_file(const std::string& name, const std::string& text) const {
  // The temporary stream is flushed and closed at the end of the statement, so the file is
  // complete on return; an existing file is truncated.
  std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
}

// A file that can't be opened yields an empty string.
std::string scoped_workdir::read_file(const std::string& name) const {
  std::ifstream in(dir_ + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

headless::options scoped_kit::no_raster_options() {
  headless::options opts;
  opts.no_raster = true;
  return opts;
}

// Headless mode is switched on before kit_start so the kit starts under it; kit_start returning -1
// leaves started_ false.
scoped_kit::scoped_kit(const headless::options& opts) {
  headless::enable(opts);
  started_ = kit_start() != -1;
}

// Shuts down only a kit that started, but always disables headless mode.
scoped_kit::~scoped_kit() {
  if (started_) kit_shutdown();
  headless::disable();
}

run_result play(const run_request& request) {
  headless::options opts;
  opts.no_raster = request.no_raster;
  opts.input_script = request.script;
  opts.max_flips = request.max_flips;
  opts.shot_flips = request.shots;
  // Saved frames land in the current directory, normally a scoped_workdir.
  opts.out_dir = current_dir();
  headless::enable(opts);
  // Each run starts from the state a fresh process has.
  field_map = fieldmap{};
  run_result result;
  // Flips, exit reason and sound log are all read before headless::disable is called.
  result.result = play_in_current_folder(game_main);
  result.flips = headless::flips();
  result.exit = headless::exit_reason();
  result.sound_log = headless::sound_log();
  headless::disable();
  return result;
}

// The other request fields keep their defaults: no raster and no shots.
run_result play(const std::string& script, int max_flips) {
  run_request request;
  request.script = script;
  request.max_flips = max_flips;
  return play(request);
}

// Needs an exact whole-line match: flip 12 with text "play X" looks for "12 play X".
bool logged(const std::vector<std::string>& log, int flip, const std::string& text) {
  const std::string line = std::to_string(flip) + " " + text;
  for (const std::string& entry : log) {
    if (entry == line) return true;
  }
  return false;
}

// Compares the text after the first space and returns the first match in log order; atoi reads the
// leading digits, so "37 play X" with text "play X" gives 37.
int first_flip_of(const std::vector<std::string>& log, const std::string& text) {
  for (const std::string& entry : log) {
    const size_t gap = entry.find(' ');
    if (gap != std::string::npos && entry.substr(gap + 1) == text) {
      return std::atoi(entry.c_str());
    }
  }
  return -1;
}

}  // namespace headless_game
