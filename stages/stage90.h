// The cliff town of the other world again (cell 90), visited by the hero
// in the last chapter, with three signboards.
#pragma once

#include "stages/town_stage.h"

class stage90 : public boarded_town<3> {
 public:
  stage90();
  void build() override;
  void award_clear(deer& player) override;
};
