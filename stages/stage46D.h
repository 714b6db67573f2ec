// Room 116 at the end of cell 46's passages: the giant rnochi on a slab.
#pragma once

#include <array>
#include <cstdint>

#include "enemies/rnochi2.h"
#include "stages/boss_arena.h"

class stage46D : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<rnochi2, 1> giants{};
  int32_t placed = 0;  // 1 once the giant stands in the room
};
