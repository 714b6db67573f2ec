// A floater that creeps, fires a burst, creeps again and lunges at the
// player, passing through platforms where its moves let it.
#pragma once

#include "enemies/enemy_common.h"

class himoq : public ENEMY {
 public:
  himoq();
  void think(deer& player) override;
  void draw() override;

 protected:
  // What the lungers differ in: whether they creep, their burst, and how
  // they lunge.
  struct lunger {
    bool creeps = true;
    void (*burst)(ENEMY& self, double aim) = nullptr;
    int32_t lunge_speed = 0;
    bool lunge_through_walls = false;  // x and y directly, else a move through platforms
  };
  // The creep, burst, creep, lunge cycle and the dying of both lungers.
  void run_lunger(deer& player, const lunger& how);
};
static_assert(has_enemy_shape<himoq>);
