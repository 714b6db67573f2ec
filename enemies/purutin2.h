// The counter-shot boss grown to 50x100: two flames, a bomb every 30
// frames at four heights, drops falling and rising in pairs.
#pragma once

#include "enemies/purutin_common.h"

class purutin2 : public purutin_shooter {
 public:
  purutin2();
  void think(deer& player) override;

 private:
  void throw_bombs();
  void drop_line();
};
static_assert(has_enemy_shape<purutin2>);
