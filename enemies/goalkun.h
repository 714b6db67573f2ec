// The goal of the stages won by reaching a point: it never moves, is never
// hit and cannot hurt; the stage tests the player's touch against it. It
// only turns its emblem.
#pragma once

#include <array>

#include "enemies/enemy_common.h"

class goalkun : public ENEMY {
 public:
  // One layer of the emblem at a phase.
  struct layer {
    int32_t cell = 0;
    double angle = 0.0;
    int32_t alpha = 0;
  };
  static constexpr int32_t layer_count = 6;
  static constexpr int32_t last_phase = 240;

  goalkun();
  void think(deer& player) override;
  void draw() override;

  // The six layers in drawing order at rotation phase t.
  static std::array<layer, layer_count> emblem(int32_t t);
};
static_assert(has_enemy_shape<goalkun>);
