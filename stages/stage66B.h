// Behind the castle gate: an upper corridor, a crawlway under it and a
// lower corridor, joined by a hole at each end, the door at the far end of
// the lower one.
#pragma once

#include <array>

#include "enemies/pei.h"
#include "enemies/seikisi.h"
#include "stages/passage.h"

class stage66B : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<pei, 20> zigzaggers{};
  std::array<seikisi, 20> shield_knights{};
};
