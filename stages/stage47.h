// Cell 47: the village-eater over two rows of still boards.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/matosu.h"
#include "enemies/step.h"
#include "stages/boss_arena.h"

class stage47 : public boss_arena {
 public:
  void script(deer& player) override;
  void draw_extra() override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  Messenger closing;
  std::array<matosu, 20> eaters{};
  std::array<step, 20> boards{};
};
