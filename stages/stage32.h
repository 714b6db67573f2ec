// Cell 32: the warrior's sword lesson.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/hetoro.h"
#include "stages/boss_arena.h"

class stage32 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void place_enemies() override;
  void build() override;

  // Filled with intro_pages by park_intro in build and passed to run_lesson by script.
  Messenger intro;
  std::array<hetoro, 2> warriors{};
};
