// Cell 93: the village-eater, freed from the sorcerer's spell, over two
// rows of still boards.
#pragma once

#include "enemies/matosu2.h"
#include "stages/eater_arena.h"

class stage93 : public eater_arena<matosu2> {
 public:
  stage93();
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void build() override;
};
