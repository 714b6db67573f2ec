// The last room of cell 65's chain: the slope of the room before it and
// five more enemies, cleared with the chain's last kill.
#pragma once

#include <array>

#include "enemies/akusan4.h"
#include "enemies/paper.h"
#include "enemies/tantan.h"
#include "stages/kill_quota.h"

class stage65C : public kill_quota {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  std::array<akusan4, 20> walkers{};
  std::array<paper, 20> flyers{};
  std::array<tantan, 20> chargers{};
};
