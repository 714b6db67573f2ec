/*
 * Runs a game entry function headlessly from a command line. parse_arguments fills run_options and
 * stops at --help, an unknown option or a bad value. prepare reads and checks the input script,
 * resolves the workdir and output folder against the starting folder, creates the output folder
 * and only then changes into the workdir. run_headless enables headless mode around one call of
 * the entry, writes summary.json, disables headless mode and returns to the starting folder. It
 * exits with 0 on success, 2 on command-line, setup or summary failures, and 1 when the entry
 * returns -1.
 */
#include "tools/lib/headless_runner.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/input.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

constexpr const char* usage =
    "usage: quillmere-headless [--workdir DIR] [--input FILE] [--flips N] [--seed N]\n"
    "                          [--no-raster] [--shots LIST] [--out DIR]\n"
    "Plays the game without a window, on a virtual clock.\n"
    "  --workdir DIR  the folder the game runs in (default: this one)\n"
    "  --input FILE   the keys held, one span a line: FROM[-TO] KEY[+KEY...]\n"
    "                 keys: up down left right z x c a s d q w space esc\n"
    "                 num2 num4 num6 num8, and close (closes the window)\n"
    "  --flips N      end after N flips\n"
    "  --seed N       the random seed\n"
    "  --no-raster    draw nothing (faster; not with --shots)\n"
    "  --shots LIST   flips, comma-separated, saved as OUT/flip-NNNNNN.png\n"
    "  --out DIR      where sound.log, summary.json and frames go (default: the workdir)\n";

// kit is handed to headless::enable; out_given tells prepare whether kit.out_dir came from --out
// or should default to the workdir.
struct run_options {
  headless::options kit;
  std::string workdir;
  std::string input_file;
  bool out_given = false;
  bool help = false;
};

// Returns false so callers can write return report(...).
bool report(const std::string& message) {
  std::fprintf(stderr, "quillmere-headless: %s\n", message.c_str());
  return false;
}

// The whole text must parse: "", "12x" and "+3" fail, and out-of-range values fail through ec.
template <typename T>
bool parse_number(std::string_view text, T& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// "2,4" appends 2 and 4. An empty piece, as in "1,,2", or a negative number fails, while "1," ends
// with {1} and passes. Values are appended, so repeated --shots add up.
bool parse_shots(std::string_view list, std::vector<int>& flips) {
  while (!list.empty()) {
    const auto comma = list.find(',');
    int flip = 0;
    if (!parse_number(list.substr(0, comma), flip) || flip < 0) return false;
    flips.push_back(flip);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return !flips.empty();
}

// Checked before any value is taken, so "--bogus 7" is reported as unknown rather than as missing
// a value.
bool takes_value(std::string_view option) {
  constexpr std::array<std::string_view, 6> with_value = {"--workdir", "--input", "--flips",
                                                          "--seed",    "--shots", "--out"};
  return std::find(with_value.begin(), with_value.end(), option) != with_value.end();
}

bool parse_arguments(int argc, char** argv, run_options& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Returns at once and ignores later arguments; an earlier bad argument has already failed.
    if (arg == "--help" || arg == "-h") {
      out.help = true;
      return true;
    }
    if (arg == "--no-raster") {
      out.kit.no_raster = true;
      continue;
    }
    if (!takes_value(arg)) {
      return report("unknown option " + std::string(arg) + " (--help shows the usage)");
    }
    // "--seed" as the last argument fails here.
    if (i + 1 >= argc) return report("missing value after " + std::string(arg));
    const std::string_view value = argv[++i];
    if (arg == "--workdir") {
      out.workdir = value;
    } else if (arg == "--input") {
      out.input_file = value;
    } else if (arg == "--flips") {
      // 0 is allowed; negative counts are rejected.
      if (!parse_number(value, out.kit.max_flips) || out.kit.max_flips < 0) {
        return report("--flips needs a whole number of 0 or more");
      }
    } else if (arg == "--seed") {
      if (!parse_number(value, out.kit.seed)) return report("--seed needs a whole number");
    } else if (arg == "--shots") {
      if (!parse_shots(value, out.kit.shot_flips)) {
        return report("--shots needs flip numbers separated by commas");
      }
    } else {  // --out
      out.kit.out_dir = value;
      out.out_given = true;
    }
  }
  // Checked after the loop, so the two options clash in either order.
  if (out.kit.no_raster && !out.kit.shot_flips.empty()) {
    return report("--no-raster and --shots cannot be used together");
  }
  return true;
}

std::string working_directory() {
  std::vector<char> buffer(4096);
  // Falls back to "." if getcwd fails, for example when the path exceeds 4096 bytes.
  if (!::getcwd(buffer.data(), buffer.size())) return ".";
  return buffer.data();
}

std::string absolute(const std::string& path, const std::string& base) {
  // An empty path is returned as is; "out" with base "/tmp/w" becomes "/tmp/w/out".
  if (path.empty() || path[0] == '/') return path;
  return base + "/" + path;
}

// Creates each prefix that ends before a '/', then the whole path: "/tmp/a/b" makes "/tmp",
// "/tmp/a", "/tmp/a/b". Starting at 1 skips the empty prefix before a leading slash.
bool make_directories(const std::string& path) {
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    const std::string part = path.substr(0, i);
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  struct stat info {};
  // The final stat is needed because EEXIST is also returned for an existing non-folder.
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Appends to text; returns false when the file cannot be opened or a read fails.
bool read_file(const std::string& path, std::string& text) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  char chunk[4096];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  const bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

bool write_summary(const std::string& out_dir) {
  // Flips and exit reason come first, then the game's members, giving for example {"flips": 5,
  // "exit": "flips", "frames": 5}.
  std::string json = "{\"flips\": " + std::to_string(headless::flips()) + ", \"exit\": \"" +
                     headless::exit_reason() + "\"";
  const std::string members = headless::final_summary_members();
  if (!members.empty()) json += ", " + members;
  json += "}\n";
  const std::string path = out_dir + "/summary.json";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return report("cannot write " + path);
  const bool written = std::fwrite(json.data(), 1, json.size(), file) == json.size();
  const bool closed = std::fclose(file) == 0;
  // report returns false, so any failure makes the result false.
  return (written && closed) || report("cannot write " + path);
}

// Reads the script and settles the folders, relative to where we started.
bool prepare(run_options& run, const std::string& start_dir) {
  if (!run.input_file.empty()) {
    if (!read_file(absolute(run.input_file, start_dir), run.kit.input_script)) {
      return report("cannot read " + run.input_file);
    }
    std::string error;
    // Parsing here makes a bad script line fail with status 2 before the entry runs.
    if (!headless::parse_input_script(run.kit.input_script, &error)) {
      return report(run.input_file + ": " + error);
    }
  }
  const std::string workdir = run.workdir.empty() ? start_dir : absolute(run.workdir, start_dir);
  struct stat info {};
  if (::stat(workdir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return report("no folder " + workdir);
  }
  run.kit.out_dir = run.out_given ? absolute(run.kit.out_dir, start_dir) : workdir;
  if (!make_directories(run.kit.out_dir)) return report("cannot make " + run.kit.out_dir);
  if (::chdir(workdir.c_str()) != 0) return report("cannot enter " + workdir);
  return true;
}

}  // namespace

int play_in_current_folder(int (*entry)()) {
  // The key configuration was read as the program started, in the folder
  // it started in; the game's files are the working folder's.
  game_input.load_key_config();
  return entry();
}

int run_headless(int argc, char** argv, int (*entry)()) {
  run_options run;
  if (!parse_arguments(argc, argv, run)) return 2;
  if (run.help) {
    std::fputs(usage, stdout);
    return 0;
  }
  const std::string start_dir = working_directory();
  if (!prepare(run, start_dir)) return 2;
  // The sound log is written on every run.
  run.kit.write_sound_log = true;
  headless::enable(run.kit);
  const int result = play_in_current_folder(entry);
  // Written before disable, while headless mode is still enabled and its flip count and exit
  // reason are still queried.
  const bool summary_written = write_summary(run.kit.out_dir);
  headless::disable();
  // A failure to return is only reported and does not change the status.
  if (::chdir(start_dir.c_str()) != 0) report("cannot return to " + start_dir);
  // Checked after cleanup, so the folder is restored even when the kit failed.
  if (result == -1) {
    report(std::string("the kit could not start: ") + kit_start_failure());
    return 1;
  }
  return summary_written ? 0 : 2;
}
