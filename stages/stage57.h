// The castle town of the humans (cell 57).
#pragma once

#include "stages/town_stage.h"

class stage57 : public town_stage<7, 1, 1> {
 public:
  stage57();
  void build() override;
  void award_clear(deer& player) override;
};
