// The second room of cell 80's chain, played as Mari: the raised ground
// with two pillars from the hero's strange land, its walkers and hoppers
// placed as there; the door at the low ground leads to the long drop.
#pragma once

#include "stages/stage36D.h"

// The placement is the very one of the room it repeats.
class stage80B : public stage36D {
 public:
  void build() override;
};
