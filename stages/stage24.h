// Cell 24: two beasts, one from each side of a wide field.
#pragma once

#include <array>

#include "enemies/gaburahamu.h"
#include "enemies/gaburahamu2.h"
#include "stages/boss_arena.h"

class stage24 : public boss_arena {
 public:
  void script(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<gaburahamu2, 2> greater_beasts{};
  std::array<gaburahamu, 2> beasts{};
};
