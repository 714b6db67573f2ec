// The human king's giant second form: it fills the arena with rows of
// beams that it holds, releases and stops again, more and more often as
// it weakens, and in its last phase answers every hit with a counter shot.
// A hit narrows it to 199 px; that width is the flag its think answers.
#pragma once

#include "enemies/enemy_common.h"

class ningenking2 : public ENEMY {
 public:
  ningenking2();
  void think(deer& player) override;
  void draw() override;
  void on_hit() override;

 private:
  void answer_hit(const UNIT& player);
  void aimed_fire(const UNIT& player);
  void double_rows();
  void walls_and_columns();
  void spray_and_stop(const UNIT& player);
  void six_walls();
  // After a beam state's volleys: the pulse, the release, the hold with
  // its repeats, and the way back to the aimed fire at 180.
  void beam_state_tail(int32_t first_window, int32_t release_at, int32_t runs);
  // One row beam flying left.
  void fire_beam(int32_t at_x, int32_t at_y, double angle);
  // How many extra runs a wall attack makes at these hit points.
  int32_t extra_runs() const;
};
static_assert(has_enemy_shape<ningenking2>);
