// The counter-shot boss at its smallest, 50x50.
#pragma once

#include "enemies/purutin_common.h"

class purutin : public purutin_shooter {
 public:
  purutin();
  void think(deer& player) override;

 private:
  void throw_bombs();
  void drop_line();
};
static_assert(has_enemy_shape<purutin>);
