// Cell 37: a deep pit whose lump of chaos curses the hero with a pursuer
// that cannot be hurt; the way out climbs shelves and crumbling platforms
// to the door at the top left.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/mimizu2.h"
#include "enemies/nochi2.h"
#include "enemies/stalker.h"
#include "enemies/step4.h"
#include "stages/passage.h"

class stage37 : public passage {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  // The cell's clear grants nothing.
  void award_clear(deer& player) override;

  Messenger intro;
  std::array<mimizu2, 35> crawlers{};
  std::array<step4, 35> boards{};
  std::array<stalker, 35> pursuers{};
  std::array<nochi2, 35> walkers{};
};
