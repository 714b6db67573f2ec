// Counter-shooters: they run from wall to wall, resting at each, and answer
// every hit in the next frame with cannonballs at the player, even a hit
// that beats them. `nukenuke` fires one, `nukenuke2` a cross of five.
#pragma once

#include <cstdint>
#include <span>

#include "enemies/enemy_common.h"

class counter_shooter : public ENEMY {
 public:
  void on_hit() override { raise_hit_flag(); }

 protected:
  // Where a cannonball starts, from the body's centre.
  struct muzzle {
    int32_t dx = 0;
    int32_t dy = 0;
  };
  // The whole think: the answer to last frame's hit, then running, resting
  // at walls and dying.
  void run_counter_shooter(const deer& player, std::span<const muzzle> muzzles, image_group sheet);
};
static_assert(has_enemy_shape<counter_shooter>);

class nukenuke : public counter_shooter {
 public:
  nukenuke();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<nukenuke>);
