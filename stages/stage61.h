// Cell 61: the hermit of the Upepe tribe tests the deer.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/master.h"
#include "enemies/step.h"
#include "stages/boss_arena.h"

class stage61 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<step, 6> boards{};
  std::array<master, 6> hermits{};
  Messenger intro;
  Messenger closing;
};
