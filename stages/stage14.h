// Cell 14: four beasts under a low ceiling strip.
#pragma once

#include <array>

#include "enemies/gaburahamu.h"
#include "stages/kill_quota.h"

class stage14 : public kill_quota {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<gaburahamu, 10> beasts{};
};
