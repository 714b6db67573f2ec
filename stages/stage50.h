// The village of the humans (cell 50).
#pragma once

#include "stages/town_stage.h"

class stage50 : public town_stage<7, 1, 7> {
 public:
  stage50();
  void build() override;
};
