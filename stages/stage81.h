// The cliff town of the other world (cell 81), visited as Mari.
#pragma once

#include "stages/cliff_town.h"

class stage81 : public cliff_town<0> {
 public:
  stage81();
  void build() override;
  void award_clear(deer& player) override;
};
