// Cell 72: the bandits' hall, where the hero's father waits.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/father.h"
#include "stages/boss_arena.h"

class stage72 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<father, 1> fathers{};
  Messenger intro;
  Messenger closing;
};
