// Cell 51: the curse in its box, a spike running round the corridor.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/hari8.h"
#include "enemies/noroi.h"
#include "enemies/step.h"
#include "stages/boss_arena.h"

class stage51 : public boss_arena {
 public:
  void script(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  std::array<hari8, 6> spikes{};
  std::array<step, 6> boards{};
  std::array<noroi, 6> curses{};
};
