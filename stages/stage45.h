// Cell 45: the bigger creature that names itself, on open ground.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/purutin2.h"
#include "stages/boss_arena.h"

class stage45 : public boss_arena {
 public:
  void script(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  std::array<purutin2, 2> creatures{};
};
