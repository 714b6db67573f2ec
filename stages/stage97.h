// Cell 97: Mari as the new god, fought in the dark, then her second form.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/mari5.h"
#include "enemies/mari6.h"
#include "stages/boss_arena.h"

class stage97 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  Messenger closing;
  std::array<mari5, 1> gods{};
  std::array<mari6, 1> second_forms{};
};
