/*
 * Runs one stage headlessly through the game loop. random_play_script builds a text input script
 * of "flip key" lines. stage_session::start enables headless mode, starts the kit and loads the
 * image and sound catalogues, then presets the player and builds the pause menu, stage manager and
 * game run that each loop pass works on. start must succeed before enter or step are called. stop
 * releases the run before the manager and menu it was built from, and resets the shared field map,
 * quit request and input; start and the destructor both call it.
 */
#include "tools/lib/stage_session.h"

#include <array>
#include <random>

#include "core/fieldmap.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/main_loop.h"
#include "core/pausemenu.h"
#include "core/quit.h"
#include "core/sound_catalogue.h"
#include "core/stagemanager.h"
#include "platform/platform.h"

std::string random_play_script(uint32_t seed, int flips) {
  static constexpr std::array<const char*, 9> keys = {"left", "right", "up", "down", "z",
                                                      "x",    "c",     "a",  "s"};
  std::mt19937 random(seed);
  std::string script;
  // Writes one line per flip from `from` up to `from+length-1`, stepping by `every`; lines are
  // appended unsorted, so overlapping spans interleave.
  auto hold = [&](const char* key, int from, int length, int every) {
    for (int i = 0; i < length; i += every) script += std::to_string(from + i) + " " + key + "\n";
  };
  // Spans start only below `flips`, but a span may run past it, and the next start moves on by 1
  // to length+5 flips, so spans can overlap or leave gaps.
  for (int flip = 1; flip < flips;) {
    const int length = 1 + static_cast<int>(random() % 40);
    hold(keys[random() % keys.size()], flip, length, 1);
    if (random() % 2 != 0) hold(keys[random() % keys.size()], flip, length, 2);
    flip += 1 + static_cast<int>(random() % (length + 5));
  }
  // With flips=30 this adds "z" at flips 3, 12 and 21.
  hold("z", 3, flips - 3, 9);
  return script;
}

stage_session::stage_session() = default;

stage_session::~stage_session() { stop(); }

void stage_session::stop() {
  run_.reset();
  manager_.reset();
  menu_.reset();
  if (kit_started_) kit_shutdown();
  kit_started_ = false;
  if (headless_on_) headless::disable();
  headless_on_ = false;
  field_map = fieldmap{};
  clear_quit_request();
  game_input.clear();
}

bool stage_session::start(const headless::options& opts, const player_preset& preset) {
  stop();
  headless::enable(opts);
  headless_on_ = true;
  // Headless stays enabled on failure, so the later stop still disables it.
  kit_started_ = kit_start() != -1;
  if (!kit_started_) return false;
  clear_quit_request();
  game_input.clear();
  load_images();
  load_sounds();
  headless::clear_sound_log();

  player.techniques[0] = preset.first_visit_done ? 1 : 0;
  // at() throws for a cell outside the player's arrays.
  for (auto [cell, state] : preset.cell_states) player.stage_results.at(cell) = state;
  for (auto [cell, time] : preset.best_great_times) player.best_great_times.at(cell) = time;
  for (auto [cell, time] : preset.best_times) player.best_times.at(cell) = time;
  player.set_mode(preset.mode);
  // A negative hp leaves whatever the mode set.
  if (preset.hp >= 0) player.hp = preset.hp;

  menu_ = std::make_unique<pausemenu>();
  manager_ = std::make_unique<stagemanager>(player);
  run_ = std::make_unique<game_run>(game_run{player, *menu_, *manager_});
  run_->pacer.start();
  field_map = fieldmap{};
  frame_counter = 0;
  return true;
}

void stage_session::enter(int32_t number) {
  field_map.chosen_stage = number;
  field_map.set_mode(fieldmap::mode_hand_over);
  // Runs the first pass at once, so the hand-over happens before the caller's first step.
  step();
}

// Dereferences run_, which exists only after a successful start.
bool stage_session::step() { return game_loop_pass(*run_); }
