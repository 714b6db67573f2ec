// Cell 53: Mari among the fallen spirit soldiers.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/mari1.h"
#include "stages/boss_arena.h"

// Owns the two dialogues and the enemy array that stage53.cpp fills and drives.
class stage53 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  Messenger closing;
  // Two slots, though build puts only one in use.
  std::array<mari1, 2> maris{};
};
