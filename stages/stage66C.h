// Inside the castle: the corridors of the room before, shut in three
// places. Each barrier falls with the guard standing on its near side and
// the door opens with the two bouncers before it, so the way opens one
// barrier at a time.
#pragma once

#include <array>

#include "enemies/akusan3.h"
#include "enemies/laly2.h"
#include "enemies/monban.h"
#include "enemies/pei.h"
#include "enemies/seikisi.h"
#include "stages/passage.h"

class stage66C : public passage {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<akusan3, 20> strong_gunners{};
  std::array<monban, 20> gate_guards{};
  std::array<pei, 20> zigzaggers{};
  std::array<seikisi, 20> shield_knights{};
  std::array<laly2, 20> bouncers{};
};
