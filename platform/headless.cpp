// Headless mode: the virtual clock, scripted input, the flip count with its
// saved frames, the sound log and the run's summary.
#include "platform/headless.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <utility>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// Keys an input script can hold; a key's bit in a span is its index here.
constexpr std::array<std::pair<std::string_view, int>, 18> script_keys{{
    {"up", key::up},     {"down", key::down},   {"left", key::left},
    {"right", key::right}, {"z", key::z},       {"x", key::x},
    {"c", key::c},       {"a", key::a},         {"s", key::s},
    {"d", key::d},       {"q", key::q},         {"w", key::w},
    {"space", key::space}, {"esc", key::escape}, {"num2", key::num2},
    {"num4", key::num4}, {"num6", key::num6},   {"num8", key::num8},
}};

// Flips from..to, both inclusive, and the keys held throughout them as a mask whose bit i is
// script_keys[i]; the 18 keys fit in 32 bits.
struct key_span {
  int from = 0;
  int to = 0;
  uint32_t keys = 0;
};

// Spans may overlap: the keys held at a flip are the union of every span covering it.
struct input_script {
  std::vector<key_span> spans;
  int close_flip = -1;  // -1: the script never closes the window
};

// The one state of the process's headless run. enable resets all of it; headless_start clears only
// the per-start caches.
struct run_state {
  bool enabled = false;
  headless::options opts;
  input_script script;
  int flips = 0;
  int64_t virtual_us = 0;
  // latch_exit keeps the first reason given; note_exit_reason overwrites it.
  const char* exit = nullptr;  // the first reason the run ended
  std::vector<std::string> log;
  FILE* log_file = nullptr;
  std::string (*provider)() = nullptr;
  int64_t draws = 0;
  // Set at shutdown, so final_summary_members returns the snapshot instead of asking the provider
  // again.
  bool summary_taken = false;
  std::string summary;
  // -1 matches no flip, so the next held_keys call recomputes.
  int cached_flip = -1;
  uint32_t cached_keys = 0;
};

run_state& run() {
  static run_state state;
  return state;
}

// Also strips carriage returns, so a script with CRLF line ends parses.
std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The whole text must be a non-negative decimal: "12" passes; "+12", " 12", "12a", "-1" and values
// too large for int fail.
bool parse_flip(std::string_view text, int& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= 0;
}

int key_index(std::string_view name) {
  for (size_t i = 0; i < script_keys.size(); ++i) {
    if (script_keys[i].first == name) return static_cast<int>(i);
  }
  return -1;
}

bool fail(std::string* error, int line, const std::string& what) {
  if (error) *error = "line " + std::to_string(line) + ": " + what;
  return false;
}

// One line "FROM[-TO] KEY[+KEY...]" without its comment.
bool parse_line(std::string_view text, int line, input_script& out, std::string* error) {
  // The line arrives trimmed and without its comment; the first space or tab ends the flip range.
  const auto gap = text.find_first_of(" \t");
  if (gap == std::string_view::npos) return fail(error, line, "no keys after the flips");
  const std::string_view range = text.substr(0, gap);
  const std::string_view keys = trim(text.substr(gap));
  key_span span;
  const auto dash = range.find('-');
  // Example: "10-20 left+z" gives from 10, to 20, and keys with bits 2 (left) and 4 (z) set, 20.
  if (dash == std::string_view::npos) {
    if (!parse_flip(range, span.from)) return fail(error, line, "bad flip number");
    span.to = span.from;
  } else if (!parse_flip(range.substr(0, dash), span.from) ||
             !parse_flip(range.substr(dash + 1), span.to)) {
    return fail(error, line, "bad flip range");
  }
  if (span.to < span.from) return fail(error, line, "range ends before it starts");
  bool closes = false;
  size_t start = 0;
  for (;;) {
    const auto plus = keys.find('+', start);
    const std::string_view name =
        trim(keys.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start));
    // close names no key: "30 close" only sets the close flip.
    if (name == "close") {
      closes = true;
    } else {
      const int index = key_index(name);
      if (index < 0) return fail(error, line, "unknown key \"" + std::string(name) + "\"");
      span.keys |= 1u << index;
    }
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  // A line with close alone adds no span.
  if (span.keys != 0) out.spans.push_back(span);
  // The earliest close wins, whatever the order of the lines.
  if (closes && (out.close_flip < 0 || span.from < out.close_flip)) out.close_flip = span.from;
  return true;
}

bool parse_script(const std::string& text, input_script& out, std::string* error) {
  out = {};
  std::string_view rest = text;
  int line = 0;
  while (!rest.empty()) {
    // Blank and comment lines count too, so error line numbers match the text.
    ++line;
    const auto end = rest.find('\n');
    std::string_view current = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    const auto hash = current.find('#');
    if (hash != std::string_view::npos) current = current.substr(0, hash);
    current = trim(current);
    if (current.empty()) continue;
    if (!parse_line(current, line, out, error)) {
      // A failed parse leaves no partial script behind.
      out = {};
      return false;
    }
  }
  return true;
}

// The keys the script holds at the current flip, worked out once per flip.
uint32_t held_keys() {
  run_state& state = run();
  // Worked out at most once per flip, though scripted_key_held may ask for several keys each flip.
  if (state.cached_flip != state.flips) {
    state.cached_flip = state.flips;
    state.cached_keys = 0;
    for (const key_span& span : state.script.spans) {
      if (span.from <= state.flips && state.flips <= span.to) state.cached_keys |= span.keys;
    }
  }
  return state.cached_keys;
}

void latch_exit(const char* reason) {
  if (!run().exit) run().exit = reason;
}

bool is_shot_flip(int flip) {
  const auto& shots = run().opts.shot_flips;
  return std::find(shots.begin(), shots.end(), flip) != shots.end();
}

std::string frame_file(int flip) {
  char name[32];
  // Flip 42 gives "flip-000042.png"; 32 bytes leave room for any int.
  std::snprintf(name, sizeof name, "flip-%06d.png", flip);
  return run().opts.out_dir + "/" + name;
}

}  // namespace

namespace headless {

bool parse_input_script(const std::string& text, std::string* error) {
  input_script parsed;
  // Only validates: the parsed script is thrown away and the running one is untouched.
  return parse_script(text, parsed, error);
}

void enable(const options& opts) {
  // Closes the previous run's sound log file before its name may be reopened.
  disable();
  run_state& state = run();
  state.enabled = true;
  state.opts = opts;
  if (!parse_script(opts.input_script, state.script, nullptr)) state.script = {};
  state.flips = 0;
  state.virtual_us = 0;
  state.exit = nullptr;
  state.log.clear();
  state.draws = 0;
  state.summary_taken = false;
  state.summary.clear();
  state.cached_flip = -1;
  if (opts.write_sound_log) {
    // "w" truncates an earlier log. If the open fails, the log is kept only in memory.
    state.log_file = std::fopen((opts.out_dir + "/sound.log").c_str(), "w");
  }
}

void disable() {
  run_state& state = run();
  state.enabled = false;
  if (state.log_file) {
    std::fclose(state.log_file);
    state.log_file = nullptr;
  }
}

bool enabled() { return run().enabled; }
const options& current_options() { return run().opts; }
int flips() { return run().flips; }
int64_t virtual_us() { return run().virtual_us; }

// No reason latched reads as "closed".
const char* exit_reason() { return run().exit ? run().exit : "closed"; }
void note_exit_reason(const char* reason) { run().exit = reason; }

const std::vector<std::string>& sound_log() { return run().log; }

void log_event(const std::string& text) {
  run_state& state = run();
  // Flip 12 and "play hit" give "12 play hit".
  std::string line = std::to_string(state.flips) + " " + text;
  if (state.log_file) {
    std::fprintf(state.log_file, "%s\n", line.c_str());
    // Flushed after each line, so the file holds every event up to the moment the process stops.
    std::fflush(state.log_file);
  }
  state.log.push_back(std::move(line));
}

void clear_sound_log() { run().log.clear(); }

void set_summary_provider(std::string (*provider)()) { run().provider = provider; }
std::string summary_members() { return run().provider ? run().provider() : std::string{}; }

std::string final_summary_members() {
  return run().summary_taken ? run().summary : summary_members();
}

int64_t draw_calls() { return run().draws; }

std::vector<uint32_t> read_back_buffer() {
  auto& kit = platform_internal::kit();
  // Empty before the kit starts or with no raster.
  if (!kit.started || kit.no_raster) return {};
  return platform_internal::read_texture_pixels(kit.back_buffer, platform_internal::screen_width,
                                                platform_internal::screen_height);
}

std::vector<uint32_t> read_front_buffer() {
  auto& kit = platform_internal::kit();
  if (!kit.started || kit.no_raster) return {};
  return platform_internal::read_texture_pixels(kit.front_buffer, platform_internal::screen_width,
                                                platform_internal::screen_height);
}

std::vector<uint32_t> read_window(int& width, int& height) {
  auto& kit = platform_internal::kit();
  width = height = 0;
  if (!kit.started || kit.no_raster || !kit.window_shown) return {};
  // Pending batched draws go out first; the window with its full viewport becomes the target, and
  // the draw target is restored after, even when the read fails.
  platform_internal::flush_batch();
  SDL_SetRenderTarget(kit.renderer, nullptr);
  SDL_RenderSetViewport(kit.renderer, nullptr);
  std::vector<uint32_t> pixels;
  if (SDL_GetRendererOutputSize(kit.renderer, &width, &height) == 0 && width > 0 && height > 0) {
    pixels.resize(static_cast<size_t>(width) * height);
    // ARGB8888 is 4 bytes a pixel, so a row is width * 4.
    if (SDL_RenderReadPixels(kit.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             width * 4) != 0) {
      pixels.clear();
    }
  }
  platform_internal::restore_draw_target();
  return pixels;
}

bool save_back_buffer_png(const std::string& path) {
  const std::vector<uint32_t> pixels = read_back_buffer();
  if (pixels.empty()) return false;
  return platform_internal::write_png_file(path, pixels, platform_internal::screen_width,
                                           platform_internal::screen_height);
}

}  // namespace headless

namespace platform_internal {

void count_draw_call() { ++run().draws; }

int current_flip() { return run().flips; }

void log_sound_line(const std::string& text) {
  // Sounds are logged only while headless mode is enabled.
  if (run().enabled) headless::log_event(text);
}

void headless_start() {
  run().summary_taken = false;
  run().cached_flip = -1;
}

void headless_shutdown() {
  // Shut down with the window still open and no Esc seen: the game ended
  // itself, through its own menu.
  if (!kit().closed) latch_exit("quit");
  // Taken now, while the game's objects still live.
  run().summary = headless::summary_members();
  run().summary_taken = true;
}

bool headless_close_due() {
  run_state& state = run();
  // The flip limit is checked first, so when both are due "flips" is latched. With max_flips 3,
  // flips 0 to 2 run and the window closes once 3 are counted.
  if (state.opts.max_flips >= 0 && state.flips >= state.opts.max_flips) {
    latch_exit("flips");
    return true;
  }
  if (state.script.close_flip >= 0 && state.flips >= state.script.close_flip) {
    latch_exit("closed");
    return true;
  }
  return false;
}

bool scripted_key_held(int key_code) {
  for (size_t i = 0; i < script_keys.size(); ++i) {
    // A key code absent from script_keys is never held.
    if (script_keys[i].second == key_code) return (held_keys() >> i) & 1u;
  }
  return false;
}

void note_escape_seen() { latch_exit("esc"); }

// Returns the time, then moves it on by one microsecond, so two reads in a row never give the same
// value.
int64_t virtual_clock_read() { return run().virtual_us++; }

void virtual_clock_advance(int64_t us) {
  // Zero or negative steps are ignored: the clock never goes back.
  if (us > 0) run().virtual_us += us;
}

// The vertical blank ticks at ceil(k * 1000000 / 60) microseconds.
void virtual_wait_vblank() {
  run_state& state = run();
  // At 20000 us, tick is 1 + 1 = 2 and the clock moves to 2000059 / 60 = 33334. At 33334 the tick
  // is 3, giving 50000: a wait always ends at the next tick strictly ahead.
  const int64_t tick = state.virtual_us * 60 / 1000000 + 1;
  state.virtual_us = std::max(state.virtual_us, (tick * 1000000 + 59) / 60);
}

void headless_frame_flipped() {
  run_state& state = run();
  if (!state.opts.no_raster && is_shot_flip(state.flips)) {
    // Saved before the count moves, so shot flip 0 is the first flip's frame, flip-000000.png.
    headless::save_back_buffer_png(frame_file(state.flips));
  }
  ++state.flips;
  // Called after the increment, so flips() already includes this flip.
  if (state.opts.flip_observer) state.opts.flip_observer();
}

}  // namespace platform_internal
