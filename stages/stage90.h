// The cliff town of the other world again (cell 90), visited by the hero
// in the last chapter, with three signboards.
#pragma once

#include "stages/cliff_town.h"

class stage90 : public cliff_town<3> {
 public:
  stage90();
  void build() override;
  void award_clear(deer& player) override;
};
