// Cell 68: death stands before the seat of the gods; the sky darkens in
// two steps once it is below half its hit points.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/death.h"
#include "enemies/step.h"
#include "stages/wave_arena.h"

class stage68 : public wave_arena {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  Messenger intro;
  Messenger closing;
  std::array<death, 15> reapers{};
  std::array<step, 15> steps{};

 private:
  void darken_sky();
};
