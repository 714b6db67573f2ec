// The village-eater of its first fight: it walks for 30 frames, then
// throws a column of rocks, sends a spread of three boulders or rises to
// fan boulders upwards.
#pragma once

#include "enemies/matosu_common.h"

class matosu : public village_eater {
 public:
  matosu();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<matosu>);
