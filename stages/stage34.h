// Cell 34: worms on battlements, on a ledge and in two caves under the
// ground; the same six come again once the first six are down.
#pragma once

#include <array>

#include "enemies/mimizu1.h"
#include "stages/kill_quota.h"

class stage34 : public kill_quota {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<mimizu1, 12> worms{};
};
