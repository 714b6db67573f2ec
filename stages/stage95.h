// Cell 95: the hero's father and mother, fought as one.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/mandf.h"
#include "stages/boss_arena.h"

class stage95 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<mandf, 1> parents{};
  Messenger intro;
  Messenger closing;
};
