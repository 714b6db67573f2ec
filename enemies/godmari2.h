// The last boss's second form: a fast flying duelist that drifts, then
// takes one of nine attacks at random; below 2500 hit points its fury
// raises its power and reddens the arena, and below 1500 it bombs the
// arena in an endless final barrage. Its drawing shimmers in its fury and
// draws its shots once more.
#pragma once

#include "enemies/enemy_common.h"

class godmari2 : public ENEMY {
 public:
  godmari2();
  void think(deer& player) override;
  void draw() override;

 private:
  void run_heading();
  void run_drift();
  void run_fury_drift();
  void run_dash_slash(const UNIT& player);
  void run_beams(const UNIT& player, int32_t launch_at, int32_t end);
  void run_retreat_and_spray(const UNIT& player);
  void run_shots_from_above(const UNIT& player, int32_t every, int32_t stick_at, int32_t end);
  void run_wind_cone(const UNIT& player);
  void run_bombs();
  void run_dive(const UNIT& player);
  void run_final_barrage(const UNIT& player);

  // The dash that opens the bombing states.
  void run_bombing_dash();
  // From frame from: 20 steps back to height 200, then a new heading.
  void return_to_height(int32_t from);
  // facing 1 when the body's centre is left of point_x.
  void face_right_of(int32_t point_x);
  // The shot kept in a slot while it is still the kind that was fired.
  shot* kept_shot(int32_t slot, int32_t kind);
  void next(int32_t s);
  bool in_fury() const;
};
static_assert(has_enemy_shape<godmari2>);
