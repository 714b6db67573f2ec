// Room 151, reached from cell 96: Ai, then her true form where she fell.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/ai4.h"
#include "enemies/ai5.h"
#include "enemies/step.h"
#include "stages/boss_arena.h"

class stage96F : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<step, 30> boards{};
  Messenger closing;
  std::array<ai4, 30> guardians{};
  std::array<ai5, 30> true_forms{};
};
