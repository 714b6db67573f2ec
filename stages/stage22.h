// Cell 22: the sorcerer's first fight, in a closed hall with two still
// boards to stand on.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/gorozo1.h"
#include "enemies/step.h"
#include "stages/boss_arena.h"

class stage22 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<gorozo1, 3> sorcerers{};
  std::array<step, 3> boards{};
  Messenger intro;
  Messenger closing;
};
