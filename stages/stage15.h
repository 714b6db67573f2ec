// Cell 15: the boy Tower waits in a closed pocket at the right edge where
// the player starts; his talk drops the barrier out of the pocket, and
// the way leads round the shelves and up to the door on the pocket's cap,
// into the worm's room.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/mentai1.h"
#include "enemies/rnochi.h"
#include "enemies/tintara1.h"
#include "stages/passage.h"

class stage15 : public passage {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void draw_extra() override;

  // Tower asking for help, then, after the talk, urging the hero on.
  Messenger tower_asks;
  Messenger tower_urges;
  std::array<mentai1, 20> shooters{};
  std::array<rnochi, 20> runners{};
  std::array<tintara1, 20> sprinters{};
};
