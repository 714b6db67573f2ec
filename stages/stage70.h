// The frontier village (cell 70), where the hero's mother gives the duel.
#pragma once

#include "stages/town_stage.h"

class stage70 : public town_stage<7, 1, 1> {
 public:
  stage70();
  void build() override;
};
