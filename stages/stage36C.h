// The strange land where the hero wakes after Gorozo's spell: an uneven
// ground of hoppers and floating blocks, its music starting at the door.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/linekun1.h"
#include "stages/hopper_land.h"
#include "stages/passage.h"

class stage36C : public passage {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  Messenger intro;
  std::array<linekun1, 12> hoppers{};
};
