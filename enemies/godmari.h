// The last boss's first form: never hit, it runs a fixed script of five
// attacks laid over the final arena (a fire rain, lasers, crossing beams
// and three bombing runs), each opened by a portrait cut-in, and when the
// script is over it ends itself, without counting as a kill.
#pragma once

#include "enemies/enemy_common.h"

class godmari : public ENEMY {
 public:
  godmari();
  void think(deer& player) override;
  void draw() override;

 private:
  void run_fire_rain();
  void run_lasers();
  void run_crossing_beams();
  void run_bombs();
  void next(int32_t s);
};
static_assert(has_enemy_shape<godmari>);
