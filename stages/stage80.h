// Cell 80, played as Mari: the first room of her chain is the hopper land
// the hero woke in, the same ground and hoppers; only her own words at the
// start, her start point and the door onward differ.
#pragma once

#include "stages/stage36C.h"

// The land's placement and its intro script are the very ones of the
// room it repeats.
class stage80 : public stage36C {
 public:
  void build() override;
};
