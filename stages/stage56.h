// Cell 56: the teacher sets off alone and meets a brainwashed lieutenant;
// the one flying arena outside the other world's row.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/step.h"
#include "enemies/zanasaru.h"
#include "stages/wave_arena.h"

class stage56 : public wave_arena {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  Messenger intro;
  Messenger closing;
  std::array<zanasaru, 15> lieutenants{};
  std::array<step, 15> steps{};
};
