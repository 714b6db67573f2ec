// Cell 48: the lieutenant freed of his brainwashing wants his rematch.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/step.h"
#include "enemies/zanasaru2.h"
#include "stages/wave_arena.h"

class stage48 : public wave_arena {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  Messenger intro;
  Messenger closing;
  std::array<zanasaru2, 15> lieutenants{};
  std::array<step, 15> steps{};
};
