// Mari at stage 07: the full duelist, and at 140 hit points an
// untouchable finale of eighteen drops beside the player that drains her
// own hit points until she dies.
#pragma once

#include "enemies/mari_common.h"

class mari2 : public mari_duelist {
 public:
  static constexpr int32_t finale_threshold = 140;

  mari2();
  void think(deer& player) override;
  void draw() override;

 private:
  void finale(const UNIT& player);
  // The rounds of the finale by its hit points: above 70, 11 to 70, 10 and
  // below.
  void blade_and_sweep_round(const UNIT& player, int32_t n);
  void ring_round(const UNIT& player, int32_t n);
  void crossing_round(int32_t n);
  void drop_beside(const UNIT& player);
  void fade_in(int32_t n, int32_t from);
};
static_assert(has_enemy_shape<mari2>);
