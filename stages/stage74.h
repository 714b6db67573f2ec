// Cell 74: the seed of chaos, grown too far, among spikes.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/hari.h"
#include "enemies/purutin3.h"
#include "enemies/step4.h"
#include "stages/boss_arena.h"

// Holds one intro and three six-slot unit arrays. build reserves the slots, and place_enemies
// fills them on the first placement only.
class stage74 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  std::array<step4, 6> boards{};
  std::array<hari, 6> spikes{};
  std::array<purutin3, 6> seeds{};
};
