// Room 100 at the end of cell 3's passage: the giant nochi alone on open
// ground.
#pragma once

#include <array>
#include <cstdint>

#include "enemies/nochi3.h"
#include "stages/boss_arena.h"

class stage03B : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<nochi3, 1> giants{};
  int32_t placed = 0;  // 1 once the giant stands in the room
};
