// Cell 27: the ground over closed pockets, and a shaft near the right
// edge; dropping down it takes the player into the spiked shaft below.
#pragma once

#include <array>

#include "enemies/gaburahamu.h"
#include "enemies/hari.h"
#include "enemies/mimizu2.h"
#include "enemies/paper.h"
#include "stages/passage.h"

class stage27 : public passage {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<hari, 10> spikes{};
  std::array<paper, 10> flyers{};
  std::array<mimizu2, 10> worms{};
  std::array<gaburahamu, 10> beasts{};
};
