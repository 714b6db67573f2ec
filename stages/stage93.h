// Cell 93: the village-eater, freed from the sorcerer's spell, over two
// rows of still boards.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/matosu2.h"
#include "enemies/step.h"
#include "stages/boss_arena.h"

class stage93 : public boss_arena {
 public:
  void script(deer& player) override;
  void draw_extra() override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  Messenger closing;
  std::array<matosu2, 20> eaters{};
  std::array<step, 20> boards{};
};
