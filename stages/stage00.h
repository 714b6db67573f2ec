// The first town of the game (cell 0).
#pragma once

#include "stages/town_stage.h"

class stage00 : public town_stage<6, 1, 1> {
 public:
  stage00();
  void build() override;
};
