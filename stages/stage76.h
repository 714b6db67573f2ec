// Cell 76: the humans' graveyard, where the sorcerer fights in earnest
// until his true form bursts out and the fight goes on in room 120.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/gorozo3.h"
#include "enemies/nukezonbi.h"
#include "enemies/step.h"
#include "stages/boss_arena.h"

class stage76 : public boss_arena {
 public:
  void script(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<gorozo3, 10> sorcerers{};
  std::array<nukezonbi, 10> zombies{};
  std::array<step, 10> boards{};
  Messenger intro;
  Messenger closing;

 private:
  void raise_zombie();
};
