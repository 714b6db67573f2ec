// The central town of the spirits (cell 33).
#pragma once

#include "stages/cellar_town.h"

class stage33 : public cellar_town<1> {
 public:
  stage33();
  void build() override;
};
