// Cell 47: the village-eater over two rows of still boards.
#pragma once

#include "enemies/matosu.h"
#include "stages/eater_arena.h"

class stage47 : public eater_arena<matosu> {
 public:
  stage47();
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void build() override;
};
