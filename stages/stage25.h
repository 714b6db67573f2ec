// Cell 25: the warrior's spear lesson.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/hetoro2.h"
#include "stages/boss_arena.h"

class stage25 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  // There are two slots, but build() registers one with use_enemy_slots<1>, and place_enemies
  // fills only the first.
  std::array<hetoro2, 2> warriors{};
};
