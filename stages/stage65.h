// Cell 65: the first room of cell 65's chain; its ten enemies guard a
// niche at the right edge whose door opens with the last of them.
#pragma once

#include <array>
#include <cstdint>

#include "enemies/bnochi.h"
#include "enemies/laly3.h"
#include "enemies/tantan.h"
#include "stages/passage.h"

class stage65 : public passage {
 public:
  // Every enemy the room places: the kill count the door waits for and
  // carries on.
  static constexpr int32_t kills_at_door = 10;

  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<bnochi, 20> walkers{};
  std::array<laly3, 20> shooters{};
  std::array<tantan, 20> chargers{};
};
