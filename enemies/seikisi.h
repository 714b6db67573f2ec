// The shield knight: it guards instead of walking, immune to everything in
// the guard's last 90 frames, then fires four fire bullets at the player.
#pragma once

#include "enemies/shooter_common.h"

class seikisi : public shooters::crawling_shooter {
 public:
  seikisi();
  void think(deer& player) override;

 private:
  void guard();
};
static_assert(has_enemy_shape<seikisi>);
