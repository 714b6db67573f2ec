// Cell 2: flat ground and three walkers; the door into the kill quota
// behind the cell opens with the last of them.
#pragma once

#include <array>
#include <cstdint>

#include "enemies/nochi1.h"
#include "stages/passage.h"

class stage02 : public passage {
 public:
  // Every walker the room places: the kill count the door waits for and
  // carries on.
  static constexpr int32_t kills_at_door = 3;

  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<nochi1, 4> walkers{};
};
