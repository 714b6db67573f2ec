// The cliff town of the other world (cell 81), visited as Mari.
#pragma once

#include "stages/town_stage.h"

class stage81 : public boarded_town<0> {
 public:
  stage81();
  void build() override;
  void award_clear(deer& player) override;
};
