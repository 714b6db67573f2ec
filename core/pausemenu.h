// The pause menu over the field map (variant 0) or a stage (variant 1). It is
// not a modal loop: the game loop runs one step of it and draws it once per
// pass, and it reports the chosen entry when its closing animation has ended.
#pragma once

#include <cstdint>

#include "core/settings.h"
#include "platform/platform.h"

class deer;

class pausemenu {
 public:
  pausemenu();

  // Closed and ready to open: variant, cursor, phase and state 0.
  void reset();
  // -1 while open; once closed, the entry chosen (0 back, 1 saved or give
  // up, 3 quit).
  int32_t run(int32_t variant, deer& player);
  void draw();
  // Vertical offset of the cursor trail at step t.
  static int32_t wave(int32_t t, int32_t amplitude, int32_t direction);

  static constexpr int32_t state_opening = 0;
  static constexpr int32_t state_main = 1;
  static constexpr int32_t state_closing = 2;
  static constexpr int32_t state_options = 3;

  int32_t variant = 0;
  int32_t cursor = 0;
  int32_t phase = 0;
  int32_t state = 0;
  kit_handle capture = -1;  // the screen under the stage variant, -1 none
  int32_t left_hold = 0;    // frames left has been held on the options page, 0..30
  int32_t right_hold = 0;
  settings_block settings_backup{};  // taken when the options page opens

 private:
  void open_step();
  void main_step(deer& player);
  int32_t close_step();
  void options_step();
  void confirm_main_entry(deer& player);
  void track_holds();
  void options_entry_reacts();
  void leave_options(bool restore);
  void draw_main_page() const;
  void draw_options_page() const;
  void draw_cursor_trail(int left, int top) const;
};
