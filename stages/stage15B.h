// The worm's room behind cell 15: four shooters on the side ledges and the
// worm that stole Tower's heirloom on the floor; the worm's death clears
// the chain.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/mentai1.h"
#include "enemies/mimizu3.h"
#include "stages/hunt.h"

class stage15B : public hunt {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  Messenger intro;
  Messenger closing;
  std::array<mentai1, 20> shooters{};
  std::array<mimizu3, 20> worms{};
};
