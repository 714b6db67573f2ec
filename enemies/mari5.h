// Mari as the new god at stage 97: a scripted companion that no hit can
// touch. She lands, calls her move, and spends her own hit points in three
// rounds of attacks (five dropping blades, six leaping blades, kick passes
// until she is spent), then vanishes after her last cut-in.
#pragma once

#include "enemies/mari_common.h"

class mari5 : public mari_duelist {
 public:
  mari5();
  void think(deer& player) override;
  void draw() override;

 private:
  void dropping_blades(const UNIT& player);
  void leaping_blades(const UNIT& player);
  void kick_passes(const UNIT& player);
};
static_assert(has_enemy_shape<mari5>);
