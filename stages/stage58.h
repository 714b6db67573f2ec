// Cell 58: the way into the gods' domain, earth spirits and demons in six
// waves, each foe flickering as it comes in.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/earth1.h"
#include "enemies/majin2.h"
#include "enemies/majin3.h"
#include "enemies/step.h"
#include "stages/wave_arena.h"

class stage58 : public wave_arena {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  std::array<step, 40> steps{};
  Messenger intro;
  std::array<earth1, 40> earth_spirits{};
  std::array<majin2, 40> demons{};
  std::array<majin3, 40> greater_demons{};
};
