// Cell 38: the watchdog of the gods' domain, a giant chaos seed.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/purutin4.h"
#include "enemies/step.h"
#include "stages/wave_arena.h"

class stage38 : public wave_arena {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  std::array<step, 40> steps{};
  Messenger intro;
  std::array<purutin4, 40> watchdogs{};
};
