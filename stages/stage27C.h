// The room at the bottom of cell 27's shaft: twenty walkers packed on the
// floor under a row of crumbling boards, two worms in brackets on the
// walls. Cleared when no walker is left, whatever else lives.
#pragma once

#include <array>

#include "enemies/mimizu2.h"
#include "enemies/nochi1.h"
#include "enemies/step4.h"
#include "stages/kill_quota.h"

class stage27C : public kill_quota {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;

  std::array<mimizu2, 35> worms{};
  std::array<nochi1, 35> walkers{};
  std::array<step4, 35> boards{};
};
