// Cell 75: the warrior's last duel.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/hetoro3.h"
#include "stages/boss_arena.h"

// Keeps the intro and closing message sets beside the warriors; script plays them around the duel.
class stage75 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  Messenger closing;
  // Only warriors[0] is spawned or checked.
  std::array<hetoro3, 2> warriors{};
};
