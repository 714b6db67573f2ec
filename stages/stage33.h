// The central town of the spirits (cell 33).
#pragma once

#include "stages/town_stage.h"

class stage33 : public town_stage<7, 1, 1> {
 public:
  stage33();
  void build() override;
};
