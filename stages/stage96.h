// Cell 96: the gate of God's castle. A low hall at the left, a tunnel
// under the right half and the door up at the top right. Once the player
// has cleared cell 98, Ai stands in the hall; talking to her leads, in
// place of the door, into her arena with a fresh kill count.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/hono1.h"
#include "enemies/uranochi.h"
#include "stages/passage.h"

class stage96 : public passage {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void draw_extra() override;

  Messenger ai;
  std::array<hono1, 40> fire_spirits{};
  std::array<uranochi, 40> walkers{};
  Messenger intro;

 private:
  void meet_ai(deer& player);
};
