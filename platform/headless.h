// Headless mode: the same platform layer without a display, for tests and
// tools. Enable it before kit_start. The game's own main never does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace headless {

struct options {
  bool no_raster = false;          // draw calls are checked, no pixels written
  uint32_t seed = 1;               // random seed instead of the clock
  // The text of an input script (see below); a malformed one holds no keys.
  std::string input_script;
  std::vector<int> shot_flips;     // flips at which the back buffer is saved
  std::string out_dir = ".";       // where frames and sound.log go
  int max_flips = -1;              // after this many flips the window "closes"
  bool write_sound_log = false;    // write out_dir/sound.log as it grows
  bool accelerated = false;        // offscreen video with an accelerated renderer (benchmarks)
  // A presented window on the offscreen video driver, whose desktop is
  // 1024x768: full screen unless ChangeWindowMode(1), as a real window is.
  bool offscreen_window = false;
  // Called after each flip, once it is counted (benchmarks time frames by it).
  void (*flip_observer)() = nullptr;
};

// Input script: one line per span, "FROM[-TO] KEY[+KEY...]", flips counted
// from 0, both ends inclusive, '#' starts a comment. Keys: up down left right
// z x c a s d q w space esc num2 num4 num6 num8, or close.
// Returns false (with a message) on a malformed script.
bool parse_input_script(const std::string& text, std::string* error = nullptr);

void enable(const options& opts);  // before kit_start
void disable();                    // back to a real window for later starts
bool enabled();
const options& current_options();

int flips();              // flips so far
int64_t virtual_us();     // the virtual clock

// Why the run ended: "closed" (the script's close, or the window closed),
// "esc", "flips" (the flip limit), or "quit" (the game shut the kit down by
// itself, through its own menu).
const char* exit_reason();
void note_exit_reason(const char* reason);

// Sound log lines "FLIP play NAME", "FLIP music N", "FLIP music stop".
// The platform logs "play NAME" (NAME as the sound was loaded) and
// "music stop" (only when a music stream was playing); play_bgm logs
// "music N" for every number through log_event.
const std::vector<std::string>& sound_log();
void log_event(const std::string& text);  // prefixed with the flip number
void clear_sound_log();

// Extra members of summary.json supplied by the game as JSON members
// without the braces, e.g. "\"scene_mode\": 1, \"stage\": 200".
void set_summary_provider(std::string (*provider)());
std::string summary_members();  // "" without a provider
// The members as the provider gave them at kit_shutdown (while the game's
// objects still lived), or summary_members() when the kit was not shut down.
std::string final_summary_members();

// Counters of draw calls made (also counted with no_raster).
int64_t draw_calls();

// The back buffer as 0xAARRGGBB pixels, 640x480; empty with no_raster.
std::vector<uint32_t> read_back_buffer();
std::vector<uint32_t> read_front_buffer();
// What the window shows (0xAARRGGBB, width x height), with offscreen_window.
std::vector<uint32_t> read_window(int& width, int& height);
bool save_back_buffer_png(const std::string& path);

}  // namespace headless
