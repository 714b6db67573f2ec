// Cell 67: Mari waits near the king's chamber.
#pragma once

#include "enemies/mari3.h"
#include "stages/mari_field.h"

class stage67 : public mari_field<mari3> {
 public:
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void build() override;
};
