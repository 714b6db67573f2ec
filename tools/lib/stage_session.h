// One stage played through the real game loop in headless mode: the kit
// started with an input script, a player preset with its progress, a stage
// entered by number as the field map hands it over, and passes stepped one
// at a time. The current folder must hold the assets. The stage tests and
// the frame benchmark both drive the game through it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/deer.h"
#include "platform/headless.h"

class pausemenu;
class stagemanager;
struct game_run;

// The player as a run wants it before the stage is entered.
struct player_preset {
  int32_t mode = deer::normal_mode;
  int32_t hp = -1;               // -1: the mode's full hit points
  bool first_visit_done = true;  // false: a new game, before the opening stage
  std::vector<std::pair<int32_t, int32_t>> cell_states{};  // (cell, state)
  std::vector<std::pair<int32_t, int32_t>> best_great_times{};  // (cell, frames)
  std::vector<std::pair<int32_t, int32_t>> best_times{};        // (cell, frames)
};

// Keys held for random spans, sometimes two at once, and a strike every 9
// flips so that dialogues move on; the same seed gives the same script.
std::string random_play_script(uint32_t seed, int flips);

class stage_session {
 public:
  stage_session();
  ~stage_session();
  stage_session(const stage_session&) = delete;
  stage_session& operator=(const stage_session&) = delete;

  // Starts the kit headless with the options (input script, raster or not)
  // and readies the player; a second start ends the first run. False when
  // the kit did not start, and nothing else is readied then.
  bool start(const headless::options& opts, const player_preset& preset);
  // Enters a stage as the field map hands it over (the pass runs its first
  // frame), after start.
  void enter(int32_t number);
  // One pass of the game loop; false once the run ended (quit, closed).
  bool step();
  // Ends the run: the loop's state, the kit, the field map and the input.
  void stop();

  // Kept from run to run: a start presets it again but does not reset it.
  deer player;

 private:
  bool headless_on_ = false;
  bool kit_started_ = false;
  std::unique_ptr<pausemenu> menu_;
  std::unique_ptr<stagemanager> manager_;
  std::unique_ptr<game_run> run_;
};
