// The giant lunger: it hangs still between bursts that leave a gap around
// the aim and slow lunges straight through everything.
#pragma once

#include "enemies/himoq.h"

class himoq2 : public himoq {
 public:
  himoq2();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<himoq2>);
