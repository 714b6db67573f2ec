// The second room of cell 65's chain: down a slope to the ground; its
// door opens with the last of its eight enemies, counted on from the
// kills carried in.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "enemies/bnochi.h"
#include "enemies/laly3.h"
#include "enemies/paper.h"
#include "stages/passage.h"
#include "stages/stage65.h"

class stage65B : public passage {
 public:
  // The chain's kills so far: the first room's and every enemy here.
  static constexpr int32_t kills_at_door = 18;
  // The slope and the block; the room behind the door stands on it too.
  static std::span<const int32_t> slope_grid();

  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<paper, 20> flyers{};
  std::array<bnochi, 20> walkers{};
  std::array<laly3, 20> shooters{};
};
