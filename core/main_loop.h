// The loops of the entry function: the title, the transition into the game
// and one pass of the game loop, over the state they share for one run.
#pragma once

#include <cstdint>

#include "core/frame_pacer.h"

class deer;
class pausemenu;
class stagemanager;
class STAGE;

struct game_run {
  deer& player;
  pausemenu& menu;
  stagemanager& manager;
  frame_pacer pacer{};
  bool pause_open = false;
  int transition_countdown = 0;  // 30 after the transition, then down to 0
  // The stage clock's wraps when the pause menu opened, with the stage they
  // belong to, so a pause never changes a stage time.
  STAGE* paused_stage = nullptr;
  int32_t saved_clock_wraps = 0;
};

// Each returns false when the run ends in it: Esc, a closed window, a quit
// request, or the pause menu's quit.
bool run_title(game_run& run);
bool run_transition(game_run& run);
bool game_loop_pass(game_run& run);
// Whether a press of the pause button opens the menu in this pass.
bool pause_allowed(const game_run& run);
