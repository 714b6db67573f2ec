// The cave behind cell 36: two spiked passages running down to the right,
// and at the end of the second Gorozo, alive, whose spell sends the hero
// out of this world.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/hari.h"
#include "enemies/hari2.h"
#include "stages/passage.h"

class stage36B : public passage {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void draw_extra() override;

  Messenger gorozo;
  std::array<hari, 100> spikes{};
  std::array<hari2, 100> walking_spikes{};
};
