// Cell 5: the closed hall where the sorcerer is fought and falls for good.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/gorozo2.h"
#include "stages/boss_arena.h"

class stage05 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<gorozo2, 3> sorcerers{};
  Messenger intro;
  Messenger closing;
};
