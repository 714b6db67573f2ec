// The village of the humans (cell 50).
#pragma once

#include "stages/cellar_town.h"

class stage50 : public cellar_town<7> {
 public:
  stage50();
  void build() override;
};
