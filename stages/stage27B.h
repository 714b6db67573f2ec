// The second room of cell 27's chain: a tall open shaft whose only
// obstacles are spikes held in the air and one crumbling board; falling
// to its bottom leads on into the clear-out room.
#pragma once

#include <array>

#include "enemies/hari7.h"
#include "enemies/step4.h"
#include "stages/passage.h"

class stage27B : public passage {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<hari7, 100> spikes{};
  std::array<step4, 100> boards{};

 private:
  // One of the two slanting walls of spikes down the shaft.
  void place_wall(int32_t p, int32_t q, int32_t r);
};
