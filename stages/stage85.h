// The capital of the other world (cell 85), visited as Mari.
#pragma once

#include "stages/cliff_town.h"

class stage85 : public other_world_town<town_stage<5, 0, 5>> {
 public:
  stage85();
  void build() override;
  void award_clear(deer& player) override;
};
