// Cell 64: the fast crab on open ground.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/speedkani.h"
#include "stages/boss_arena.h"

// Holds the intro and the one crab that stage64.cpp drives.
class stage64 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  // crabs[0] is the one passed to boss_down_after_intro.
  std::array<speedkani, 1> crabs{};
};
