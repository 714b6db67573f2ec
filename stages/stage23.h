// Cell 23: the field where the creature that names itself is met.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/purutin.h"
#include "stages/boss_arena.h"

class stage23 : public boss_arena {
 public:
  void script(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  std::array<purutin, 2> creatures{};
};
