// The counter-shot boss grown to 200x200: five flames, bomb columns, a
// curtain of falling and rising bombs, and bomb walls with one gap.
#pragma once

#include "enemies/purutin_common.h"

class purutin3 : public purutin_shooter {
 public:
  purutin3();
  void think(deer& player) override;

 private:
  void throw_bombs();
  void drop_curtain();
  void raise_walls();
};
static_assert(has_enemy_shape<purutin3>);
