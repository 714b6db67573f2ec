// ai4's true form, placed where ai4 fell: a glowing figure on a longer
// fixed cycle of aimed triples, double sweeps, sprays, strikes, a scatter
// and a swinging cross. Its drawing pulses red to magenta behind the body
// and draws its shots once more.
#pragma once

#include "enemies/ai_common.h"

class ai5 : public ai_duelist {
 public:
  ai5();
  void think(deer& player) override;
  void draw() override;

 private:
  void run_triples(const UNIT& player);
  void run_sweeps();
  void run_sprays();
  void run_strikes(const UNIT& player);
  void run_scatter(const UNIT& player);
  void run_swinging_cross();
  void next(int32_t s);
};
static_assert(has_enemy_shape<ai5>);
