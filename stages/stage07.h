// Cell 7: the open field where Mari plays with the deer, and warns of
// nothing until her final phase.
#pragma once

#include "enemies/mari2.h"
#include "stages/mari_field.h"

class stage07 : public mari_field<mari2> {
 public:
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void build() override;
};
