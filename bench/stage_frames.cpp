// Main-thread CPU time of every frame of every stage, with the software
// renderer: each stage of the roster is entered as the field map hands it
// over (the stage harness's way, on the placeholder set), with every weapon
// owned and the three slots holding the next three mana weapons of a
// rotation over all of them but Eden, and played for 300 passes of a fixed
// random script; then one run of Eden alone in the first town, in all three
// slots, its button pressed every other frame with the mana kept full (the
// first slot's long cooldown lets it burst once in the run).
// A frame is a flip, timed from one flip to the next, so a dialogue that
// runs its own loop inside one pass counts each of its frames; timing starts
// at the stage's first flip, so building the stage is not counted. The kit
// starts afresh for each run. Times are per cent of the 16.67 ms frame; p99
// is the nearest-rank 99th percentile (of 300 frames, the fourth worst).
// The last line sets the worst of each against the goals and says "met" or
// "missed".
//
//   build/bench_stage_frames                 every stage, then Eden
//   build/bench_stage_frames --stage 85B     one stage (also --stage=stage85B,
//                                            or the stage number, --stage 139)
//   build/bench_stage_frames --eden          Eden alone
//   build/bench_stage_frames --passes N      N passes a run instead of 300
//   build/bench_stage_frames --jobs N        N runs at a time, in processes of
//                                            their own: quicker, but the runs
//                                            share caches, so the figures run
//                                            higher than with one job
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/deer_arsenal.h"
#include "platform/headless.h"
#include "stages/stage_roster.h"
#include "tools/lib/placeholder_assets.h"
#include "tools/lib/stage_session.h"

namespace {

constexpr double frame_ms = 1000.0 / 60.0;
constexpr int32_t first_town = 0;

// The goals, in per cent of a frame.
constexpr double goal_mean = 50;
constexpr double goal_first_town_mean = 25;
constexpr double goal_p99 = 100;
constexpr const char* p99_exception = "stage85B";
constexpr double goal_exception_p99 = 150;
constexpr double goal_eden_mean = 100;
constexpr double goal_eden_p99 = 300;

// The flip observer's record: CPU time of this thread between flips.
struct frame_clock {
  bool on = false;
  bool started = false;  // false until the first flip gives the reference
  double last_ms = 0;
  std::vector<double> frames_ms{};
};
frame_clock timing;

double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void on_flip() {
  if (!timing.on) return;
  const double now = thread_cpu_ms();
  if (timing.started) timing.frames_ms.push_back(now - timing.last_ms);
  timing.started = true;
  timing.last_ms = now;
}

struct figures {
  double mean = 0;  // per cent of a frame
  double p99 = 0;
  double worst = 0;
};

figures summarise(std::vector<double> frames_ms) {
  figures f;
  if (frames_ms.empty()) return f;
  std::sort(frames_ms.begin(), frames_ms.end());
  const double sum = std::accumulate(frames_ms.begin(), frames_ms.end(), 0.0);
  const auto rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(frames_ms.size())));
  f.mean = 100 * sum / static_cast<double>(frames_ms.size()) / frame_ms;
  f.p99 = 100 * frames_ms[std::max<size_t>(rank, 1) - 1] / frame_ms;
  f.worst = 100 * frames_ms.back() / frame_ms;
  return f;
}

// Everything owned; the normal slots from the rotation over the mana
// weapons before Eden, three further on for each stage.
void arm(deer& player, int index) {
  player.weapons_owned.fill(1);
  player.mari_weapons_owned.fill(1);
  player.flying_weapons_owned.fill(1);
  player.skills.fill(1);
  for (int slot = 0; slot < deer::slot_count; ++slot) {
    player.normal_slots[static_cast<size_t>(slot)] =
        (index * deer::slot_count + slot) % arsenal::eden;
  }
}

void arm_eden(deer& player) {
  arm(player, 0);
  player.normal_slots.fill(arsenal::eden);
}

// The player hard to kill, so the stage stays in play.
void toughen(deer& player) {
  player.max_hp = 30000;
  player.hp = 30000;
  player.ms = player.max_ms;
}

struct run_request {
  std::string name;
  int32_t stage = 0;
  int index = 0;  // in the roster, for the slots' turn
  bool eden = false;
  int passes = 300;
};

// The use button pressed every other flip, for as long as the run lasts.
std::string eden_script(int flips) {
  std::string script;
  for (int flip = 1; flip < flips; flip += 2) script += std::to_string(flip) + " s\n";
  return script;
}

struct run_frames {
  std::vector<double> frames_ms{};
  int passes = 0;  // fewer than asked for when the run ended early
  bool interrupted = false;  // by a signal, which the kit takes as a closed window
};

// Plays one run; nothing when the kit failed.
std::optional<run_frames> play(stage_session& session, const run_request& request) {
  // Far more flips than the passes take, dialogues included; a dialogue
  // still waiting after them ends the run, as a closed window does.
  const int script_flips = request.passes * 10;
  headless::options opts;
  opts.input_script = request.eden ? eden_script(script_flips)
                                   : random_play_script(static_cast<uint32_t>(request.stage * 7),
                                                        script_flips);
  opts.max_flips = script_flips;
  opts.flip_observer = on_flip;
  if (request.eden) {
    arm_eden(session.player);
  } else {
    arm(session.player, request.index);
  }
  // Armed before the start, so the mode's slow-starting slots are set up
  // for the weapons they hold.
  if (!session.start(opts, player_preset{})) return std::nullopt;
  toughen(session.player);

  timing.frames_ms.clear();
  timing.frames_ms.reserve(static_cast<size_t>(request.passes) * 2);
  timing.started = false;
  timing.on = true;
  session.enter(request.stage);
  run_frames played;
  for (; played.passes < request.passes; ++played.passes) {
    if (request.eden) session.player.ms = session.player.max_ms;
    if (!session.step()) break;
  }
  timing.on = false;
  played.interrupted = played.passes < request.passes &&
                       std::string_view(headless::exit_reason()) == "closed";
  session.stop();
  played.frames_ms = timing.frames_ms;
  return played;
}

std::string normalised_name(std::string_view text) {
  if (text.starts_with("stage")) text.remove_prefix(5);
  std::string name(text);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// The roster entry a --stage argument names: "85B", "stage85B" or "139".
const roster_entry* named_stage(std::string_view text) {
  const std::string wanted = normalised_name(text);
  for (const roster_entry& entry : stage_roster()) {
    if (normalised_name(entry.class_name) == wanted) return &entry;
  }
  if (!wanted.empty() && std::all_of(wanted.begin(), wanted.end(),
                                      [](char c) { return c >= '0' && c <= '9'; })) {
    return find_stage(std::stoi(wanted));
  }
  return nullptr;
}

struct command_line {
  const roster_entry* only_stage = nullptr;
  bool only_eden = false;
  int passes = 300;
  int jobs = 1;
};

void usage() {
  std::fprintf(stderr,
               "usage: bench_stage_frames [--stage NAME|NUMBER] [--eden] [--passes N] "
               "[--jobs N]\n");
}

bool parse(int argc, char** argv, command_line& line) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string value;
    auto take_value = [&](std::string_view option) {
      if (arg == option && i + 1 < argc) {
        value = argv[++i];
        return true;
      }
      if (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '=') {
        value = arg.substr(option.size() + 1);
        return true;
      }
      return false;
    };
    if (arg == "--eden") {
      line.only_eden = true;
    } else if (take_value("--stage")) {
      line.only_stage = named_stage(value);
      if (!line.only_stage) {
        std::fprintf(stderr, "no stage %s\n", value.c_str());
        return false;
      }
    } else if (take_value("--passes")) {
      line.passes = std::atoi(value.c_str());
      if (line.passes < 1) return false;
    } else if (take_value("--jobs")) {
      line.jobs = std::atoi(value.c_str());
      if (line.jobs < 1) return false;
    } else {
      return false;
    }
  }
  return true;
}

// A scratch folder holding the placeholder set, removed at the end.
class game_folder {
 public:
  game_folder() {
    char name[] = "/tmp/qm-bench-stages-XXXXXX";
    if (!mkdtemp(name)) return;
    path_ = name;
    std::string error;
    if (!placeholder::write_assets(path_, placeholder::options{}, nullptr, &error)) {
      std::fprintf(stderr, "placeholder set: %s\n", error.c_str());
      return;
    }
    std::error_code failed;
    std::filesystem::current_path(path_, failed);
    ready_ = !failed;
  }
  ~game_folder() {
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  game_folder(const game_folder&) = delete;
  game_folder& operator=(const game_folder&) = delete;
  bool ready() const { return ready_; }

 private:
  std::string path_;
  bool ready_ = false;
};

// The worst of each figure over the stages run, against the goals.
struct verdict {
  double worst_mean = -1;
  std::string worst_mean_stage;
  double worst_p99 = -1;  // over the stages without a goal of their own
  std::string worst_p99_stage;
  std::optional<double> first_town_mean;
  std::optional<double> exception_p99;
  std::optional<figures> eden;

  void add(const std::string& name, int32_t number, const figures& f) {
    if (f.mean > worst_mean) {
      worst_mean = f.mean;
      worst_mean_stage = name;
    }
    if (number == first_town) first_town_mean = f.mean;
    if (name == p99_exception) {
      exception_p99 = f.p99;
    } else if (f.p99 > worst_p99) {
      worst_p99 = f.p99;
      worst_p99_stage = name;
    }
  }

  bool complete = true;  // false when a run could not be played
  bool cut_short = false;  // a run ended before its passes (a dialogue still waiting)

  bool met() const {
    bool ok = complete && worst_mean <= goal_mean && worst_p99 <= goal_p99;
    if (first_town_mean) ok = ok && *first_town_mean <= goal_first_town_mean;
    if (exception_p99) ok = ok && *exception_p99 <= goal_exception_p99;
    if (eden) ok = ok && eden->mean <= goal_eden_mean && eden->p99 <= goal_eden_p99;
    return ok;
  }

  void print() const {
    std::string text;
    char part[160];
    if (worst_mean >= 0) {
      std::snprintf(part, sizeof part, "worst mean %.1f%% %s (goal %.0f%%)", worst_mean,
                    worst_mean_stage.c_str(), goal_mean);
      text += part;
    }
    if (first_town_mean) {
      std::snprintf(part, sizeof part, ", first town %.1f%% (goal %.0f%%)", *first_town_mean,
                    goal_first_town_mean);
      text += part;
    }
    if (worst_p99 >= 0) {
      std::snprintf(part, sizeof part, ", worst p99 %.1f%% %s (goal %.0f%%)", worst_p99,
                    worst_p99_stage.c_str(), goal_p99);
      text += part;
    }
    if (exception_p99) {
      std::snprintf(part, sizeof part, ", %s p99 %.1f%% (goal %.0f%%)", p99_exception,
                    *exception_p99, goal_exception_p99);
      text += part;
    }
    if (eden) {
      std::snprintf(part, sizeof part, "%sEden mean %.1f%% p99 %.1f%% (goals %.0f%% %.0f%%)",
                    text.empty() ? "" : ", ", eden->mean, eden->p99, goal_eden_mean,
                    goal_eden_p99);
      text += part;
    }
    std::printf("%s: %s%s\n", text.c_str(), met() ? "met" : "missed",
                cut_short ? " (some runs ended early)" : "");
  }
};

struct run_result {
  bool played = false;  // false: the kit did not start
  figures f{};
  size_t frames = 0;
  int passes = 0;
  bool interrupted = false;
};

run_result measure(stage_session& session, const run_request& request) {
  run_result result;
  if (const auto played = play(session, request)) {
    result.played = true;
    result.f = summarise(played->frames_ms);
    result.frames = played->frames_ms.size();
    result.passes = played->passes;
    result.interrupted = played->interrupted;
  }
  return result;
}

void print_row(const run_request& request, const run_result& result) {
  if (!result.played) {
    std::printf("%-16s the kit did not start\n", request.name.c_str());
  } else {
    std::printf("%-16s mean %7.1f%%  p99 %7.1f%%  worst %7.1f%%  (%zu frames", request.name.c_str(),
                result.f.mean, result.f.p99, result.f.worst, result.frames);
    if (result.passes < request.passes) {
      std::printf(", ended after %d of %d passes", result.passes, request.passes);
    }
    std::printf(")\n");
  }
  std::fflush(stdout);
}

// Runs every job-th request from `first` in a child process with a folder
// of its own (the set linked in), writing the results to `out`.
[[noreturn]] void run_share(const std::vector<run_request>& requests, size_t first, size_t jobs,
                            int out) {
  char name[] = "job-XXXXXX";
  const bool own_folder = mkdtemp(name) != nullptr &&
                          symlink("../Image", (std::string(name) + "/Image").c_str()) == 0 &&
                          symlink("../Sound", (std::string(name) + "/Sound").c_str()) == 0 &&
                          chdir(name) == 0;
  stage_session session;
  for (size_t i = first; i < requests.size(); i += jobs) {
    const run_result result = own_folder ? measure(session, requests[i]) : run_result{};
    if (result.interrupted ||
        write(out, &result, sizeof result) != static_cast<ssize_t>(sizeof result)) {
      break;
    }
  }
  session.stop();
  _exit(0);
}

volatile sig_atomic_t stop_asked = 0;

void ask_stop(int) { stop_asked = 1; }

// Taken after the children are made (which leave them to the kit): a stop
// then ends the wait for them instead of the bench, so its folder goes.
void catch_stops() {
  struct sigaction action{};
  action.sa_handler = ask_stop;  // no restart: a read waiting for a child returns
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// The requests shared out over child processes; results in request order,
// nothing when the bench was stopped.
std::optional<std::vector<run_result>> run_in_jobs(const std::vector<run_request>& requests,
                                                   size_t jobs) {
  std::vector<run_result> results(requests.size());
  std::vector<std::pair<pid_t, int>> children;
  for (size_t first = 0; first < jobs && first < requests.size(); ++first) {
    int ends[2] = {-1, -1};
    if (pipe(ends) != 0) break;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // no share plays on once the bench is stopped
      close(ends[0]);
      run_share(requests, first, jobs, ends[1]);
    }
    close(ends[1]);
    if (child < 0) {
      close(ends[0]);
      break;
    }
    children.emplace_back(child, ends[0]);
  }
  catch_stops();
  // A share's results are a few kilobytes, far less than a pipe holds, so
  // reading one child to its end never keeps another one waiting.
  for (size_t k = 0; k < children.size(); ++k) {
    const auto [child, in] = children[k];
    for (size_t i = k; i < requests.size() && !stop_asked; i += jobs) {
      run_result result;
      if (read(in, &result, sizeof result) != static_cast<ssize_t>(sizeof result)) break;
      results[i] = result;
    }
    close(in);
    if (stop_asked) kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  if (stop_asked) return std::nullopt;
  return results;
}

}  // namespace

int main(int argc, char** argv) {
  command_line line;
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    usage();
    return 0;
  }
  if (!parse(argc, argv, line)) {
    usage();
    return 2;
  }
  const bool all = !line.only_stage && !line.only_eden;
  std::vector<run_request> requests;
  int index = 0;
  for (const roster_entry& entry : stage_roster()) {
    const int this_index = index++;
    if (!all && &entry != line.only_stage) continue;
    requests.push_back({entry.class_name, entry.number, this_index, false, line.passes});
  }
  if (all || line.only_eden) {
    requests.push_back({"Eden in stage00", first_town, 0, true, line.passes});
  }

  game_folder folder;
  if (!folder.ready()) return 1;
  std::vector<run_result> results;
  if (line.jobs == 1) {
    stage_session session;
    for (const run_request& request : requests) {
      results.push_back(measure(session, request));
      if (results.back().interrupted) {
        std::fprintf(stderr, "interrupted\n");
        return 130;
      }
      print_row(request, results.back());
    }
  } else {
    auto shared = run_in_jobs(requests, static_cast<size_t>(line.jobs));
    if (!shared) {
      std::fprintf(stderr, "interrupted\n");
      return 130;
    }
    results = std::move(*shared);
    for (size_t i = 0; i < requests.size(); ++i) print_row(requests[i], results[i]);
  }

  verdict result;
  for (size_t i = 0; i < requests.size(); ++i) {
    if (!results[i].played) {
      result.complete = false;
      continue;
    }
    if (results[i].passes < requests[i].passes) result.cut_short = true;
    if (requests[i].eden) {
      result.eden = results[i].f;
    } else {
      result.add(requests[i].name, requests[i].stage, results[i].f);
    }
  }
  result.print();
  return result.complete ? 0 : 1;
}
