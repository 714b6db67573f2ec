// Frame pacing shared by the title, the transition and the game loop: after
// a pass's logic, a late pass may stay undrawn (its lateness carried into the
// next), any other pass waits out the rest of its budget and is drawn.
#pragma once

#include <cstdint>

class frame_pacer {
 public:
  // Not an exact sixtieth: the budget the game has always run on.
  static constexpr double budget_us = 16666.66666666;
  // A long stall must not freeze the picture: the fifth late pass is drawn.
  static constexpr int max_skips_in_row = 4;

  // Takes the reference time and forbids skipping the first pass.
  void start();
  // Time the pass spent blocked in the message pump is not lateness.
  void exclude(int64_t blocked_us);
  // The pass after its logic: false when it is skipped, true when it is to
  // be drawn (the wait is done and the reference restarted).
  bool pace(bool stage_built, bool modal_ran);
  // After the drawn pass's flip.
  void drawn() { no_skip_ = false; }
  // The next pass is drawn whatever its lateness (the pause menu closed).
  void forbid_skip() { no_skip_ = true; }

  int64_t carried_us() const { return carried_us_; }
  double elapsed_us() const { return elapsed_us_; }
  bool no_skip() const { return no_skip_; }
  int skips_in_row() const { return skips_in_row_; }

 private:
  int64_t reference_us_ = 0;
  int64_t carried_us_ = 0;
  double elapsed_us_ = 0.0;
  bool no_skip_ = true;
  int skips_in_row_ = 0;
};
