// Cell 18: the flying fire beast spans the screen's top.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/backf.h"
#include "enemies/step.h"
#include "stages/wave_arena.h"

class stage18 : public wave_arena {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  // Filled by lay_floor on the first placement and never registered with use_enemy_slots.
  std::array<step, 40> steps{};
  Messenger intro;
  // 40 slots, which matches the slots constant that build() passes to use_enemy_slots.
  std::array<backf, 40> beasts{};
};
