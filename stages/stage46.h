// Cell 46: the first room of the fort before the humans' stronghold; from
// the floor up past the deck to the door on the roof.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/banuan.h"
#include "enemies/mentai1.h"
#include "enemies/step.h"
#include "stages/passage.h"

class stage46 : public passage {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  Messenger intro;
  std::array<banuan, 30> carriers{};
  std::array<step, 30> boards{};
  std::array<mentai1, 30> floaters{};
};
