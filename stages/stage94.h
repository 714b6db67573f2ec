// Cell 94: the killer of Mari's parents, still wearing her scribbles, in
// the room of the swordsman's duel.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/ban2.h"
#include "stages/boss_arena.h"

class stage94 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  Messenger closing;
  std::array<ban2, 1> swordsmen{};
};
